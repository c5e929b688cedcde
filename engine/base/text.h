#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/vec.h"

namespace hollowdeep {

// Ordered by name, and searchable by string_view.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;
using NameSet = std::set<std::string, std::less<>>;

// The entry of a map, or nullptr.
template <class Map, class Key>
auto* find_in(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

constexpr bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool contains_any(std::string_view text, std::span<const std::string_view> parts);
std::string lower_case(std::string_view text);  // ASCII letters only
std::string_view trimmed(std::string_view text);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> split(std::string_view text, char separator);  // drops empty parts
std::vector<std::string> split_keeping_empty(std::string_view text, char separator);
std::string join(std::span<const std::string> parts, std::string_view separator);
// Control characters written out as \n, \r or \x1B, the invisible marks that break a line or turn text around as
// \u202E, and each byte of what is not UTF-8 (a stray byte, an overlong form, a letter cut short) as \x9B, so that
// the text stays on one line, reads in its own order and gives a terminal nothing to act on. Tabs, which part words,
// and every whole letter stay.
std::string escape_controls(std::string_view text);
// Whether a text that one player writes for others to read may run over several lines.
enum class Lines { one, several };
// The text as another player may be shown it: without NUL or any other control character (C0, DEL, C1), and without
// the marks that turn the text around (U+202A to U+202E, U+2066 to U+2069). A text of several lines keeps its line
// breaks ("\n", U+2028, U+2029; a "\r" is a control), and a text of one line has none. What is not UTF-8 becomes
// U+FFFD, a stray byte or a broken letter at a time. Letters of every script, and all else, stay as they are.
std::string clean_text(std::string_view text, Lines lines);
// In double quotes, with \\, \" and newlines escaped, as the console and item strings read it back.
std::string quote(std::string_view text);

// Up to 14 significant digits, no trailing zeros, never "-0".
std::string format_number(double number);
// The whole text, blanks around it aside, must be a finite decimal number: "nan" and "inf" are not.
std::optional<double> parse_number(std::string_view text);
// Likewise, and it must be whole and fit an int.
std::optional<int> parse_int(std::string_view text);
// Drops the fraction and saturates; NaN is 0. For numbers that come from outside.
int to_int(double number);

std::string format_pos(Vec3 pos);  // "(1,2.5,-3)"
std::optional<Vec3> parse_pos(std::string_view text);

namespace detail {
inline void append(std::string& out, std::string_view text) { out += text; }
inline void append(std::string& out, std::same_as<char> auto letter) { out += letter; }
template <class Number>
requires(std::is_arithmetic_v<Number> && !std::same_as<Number, char>) void append(std::string& out, Number number) {
  out += format_number(double(number));
}
}  // namespace detail

// Joins texts and numbers: cat("default:dirt ", 5).
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
  std::string out;
  (detail::append(out, pieces), ...);
  return out;
}

}  // namespace hollowdeep
