#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/vec.h"

// Binary formats. Fixed-width values are little-endian; varints hold seven bits a byte, low bits first.
namespace hollowdeep {

// The bytes are truncated, or hold a value out of range.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ByteWriter {
 public:
  void u8(std::uint8_t value) { bytes_ += char(value); }
  void varint(std::uint64_t value);
  void real(double value);
  void vec3(Vec3 value);
  void string(std::string_view text);  // with its length
  void raw(std::string_view bytes) { bytes_ += bytes; }

  const std::string& bytes() const { return bytes_; }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Every read throws FormatError rather than pass the end. The views returned point into the bytes given.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::uint8_t u8() { return std::uint8_t(raw(1)[0]); }
  std::uint64_t varint();
  std::uint64_t varint_below(std::uint64_t limit);  // for an index or an enumerator
  // A varint that counts things of at least a byte each, so it is safe to reserve room for that many.
  std::size_t count();
  double real();
  Vec3 vec3();
  std::string_view string();
  std::string_view raw(std::size_t size);

  bool at_end() const { return rest_.empty(); }
  std::string_view rest() const { return rest_; }  // what is yet to be read

 private:
  std::string_view rest_;
};

}  // namespace hollowdeep
