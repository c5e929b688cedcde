#include "engine/base/bytes.h"

#include <bit>

namespace hollowdeep {

void ByteWriter::u16(std::uint16_t value) {
  u8(std::uint8_t(value));
  u8(std::uint8_t(value >> 8));
}

void ByteWriter::varint(std::uint64_t value) {
  for (; value >= 0x80; value >>= 7) u8(std::uint8_t(value | 0x80));
  u8(std::uint8_t(value));
}

// The sign goes in the lowest bit, so that small negative numbers stay short.
void ByteWriter::signed_varint(std::int64_t value) { varint(std::uint64_t(value) << 1 ^ std::uint64_t(value >> 63)); }

void ByteWriter::real(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int shift = 0; shift < 64; shift += 8) u8(std::uint8_t(bits >> shift));
}

void ByteWriter::vec3(Vec3 value) {
  for (int axis = 0; axis < 3; ++axis) real(value[axis]);
}

void ByteWriter::string(std::string_view text) {
  varint(text.size());
  raw(text);
}

std::uint16_t ByteReader::u16() {
  const std::string_view pair = raw(2);
  return std::uint16_t(std::uint8_t(pair[0]) | std::uint8_t(pair[1]) << 8);
}

std::uint64_t ByteReader::varint() {
  std::uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t byte = u8();
    if (shift == 63 && byte > 1) throw FormatError("a number is too long");
    value |= std::uint64_t(byte & 0x7F) << shift;
    if (byte < 0x80) return value;
  }
}

std::uint64_t ByteReader::varint_below(std::uint64_t limit) {
  const std::uint64_t value = varint();
  if (value >= limit) throw FormatError("a number is out of range");
  return value;
}

std::int64_t ByteReader::signed_varint() {
  const std::uint64_t folded = varint();
  return std::int64_t(folded >> 1) ^ -std::int64_t(folded & 1);
}

std::size_t ByteReader::count() {
  const std::uint64_t value = varint();
  if (value > rest_.size()) throw FormatError("the data is truncated");
  return value;
}

double ByteReader::real() {
  std::uint64_t bits = 0;
  for (int shift = 0; shift < 64; shift += 8) bits |= std::uint64_t(u8()) << shift;
  return std::bit_cast<double>(bits);
}

Vec3 ByteReader::vec3() { return {real(), real(), real()}; }

std::string_view ByteReader::string() { return raw(count()); }

std::string_view ByteReader::raw(std::size_t size) {
  if (size > rest_.size()) throw FormatError("the data is truncated");
  const std::string_view taken = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return taken;
}

}  // namespace hollowdeep
