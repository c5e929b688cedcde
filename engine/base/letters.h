#pragma once

#include <string_view>

// Classes of ASCII characters, whatever the locale.
namespace hollowdeep {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool starts_name(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
constexpr bool continues_name(char c) { return starts_name(c) || is_digit(c); }

// Of UTF-8 text, where a letter may take several bytes. A byte that continues no letter counts as one, so that a
// text of N letters never holds more than 4 N bytes, whatever it is made of.
constexpr std::size_t letter_count(std::string_view text) {
  std::size_t count = 0;
  int awaited = 0;  // the bytes that the letter begun may still take
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80 && awaited > 0) {
      --awaited;
      continue;
    }
    ++count;
    awaited = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
  }
  return count;
}

}  // namespace hollowdeep
