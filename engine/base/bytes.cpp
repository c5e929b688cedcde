/*
 * Writes numbers, vectors and strings as a run of bytes, and reads them back in the same order.
 * All reading comes down to raw(), whose length check thus covers every reader, and which drops
 * what it has taken from the front of rest_.
 */
#include "engine/base/bytes.h"

#include <bit>

namespace hollowdeep {

void ByteWriter::varint(std::uint64_t value) {
  // The cast keeps the low eight bits, and the top one of those says that more bytes follow: 300
  // is written as 0xAC, 0x02.
  for (; value >= 0x80; value >>= 7) u8(std::uint8_t(value | 0x80));
  u8(std::uint8_t(value));
}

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

std::uint64_t ByteReader::varint() {
  std::uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t byte = u8();
    // The tenth byte has room for bit 63 alone. A larger one would lose bits or carry on, so this
    // also bounds the loop.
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

// Braces evaluate from left to right, so x, y and z are read in the order they were written. The
// arguments of a plain function call would have no such order.
Vec3 ByteReader::vec3() { return {real(), real(), real()}; }

std::string_view ByteReader::string() { return raw(count()); }

std::string_view ByteReader::raw(std::size_t size) {
  if (size > rest_.size()) throw FormatError("the data is truncated");
  const std::string_view taken = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return taken;
}

}  // namespace hollowdeep
