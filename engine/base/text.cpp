/*
 * Searches, splits, cleans and converts text by rules that do not depend on the locale.
 * escape_controls and clean_text walk the text through first_letter, which decodes UTF-8 strictly
 * and takes at least one byte, so the walk ends on any input; the former writes controls out
 * visibly, the latter drops them. Numbers are read through parse_number, on which parse_int and
 * parse_pos add their own conditions, and a failed parse gives an empty optional.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace hollowdeep {

bool contains_any(std::string_view text, std::span<const std::string_view> parts) {
  return std::ranges::any_of(parts, [&](std::string_view part) { return contains(text, part); });
}

std::string lower_case(std::string_view text) {
  std::string lowered(text);
  // Bytes outside A to Z stay as they are, so UTF-8 letters remain whole.
  for (char& letter : lowered)
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  return lowered;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  // An empty `from` would be found at once without any progress, so it replaces nothing. The
  // search goes on behind each match and does not look into what was put in.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
    out.append(text.substr(0, at)).append(to);
  out += text;
  return out;
}

std::vector<std::string> split(std::string_view text, char separator) {
  // "a,,b" gives a and b here, but a, an empty part and b from split_keeping_empty, which gives
  // one empty part even for empty text.
  std::vector<std::string> parts = split_keeping_empty(text, separator);
  std::erase(parts, "");
  return parts;
}

std::vector<std::string> split_keeping_empty(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
    parts.emplace_back(text.substr(0, at));
  parts.emplace_back(text);
  return parts;
}

namespace {

struct Letter {
  char32_t point = 0;
  std::size_t size = 1;  // of a broken letter, the bytes that begin it well, so that the next byte is read afresh
  bool whole = false;
};

// The UTF-8 letter that the text begins with. Overlong forms, surrogates and points past U+10FFFF are broken letters,
// so that no control can hide in a longer form of itself.
Letter first_letter(std::string_view text) {
  // The text must not be empty, as the first byte is read unchecked.
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t size = 0;
  char32_t point = 0;
  unsigned char low = 0x80, high = 0xBF;  // of the second byte; the others take 80 to BF
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
    point = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    point = lead & 0x0Fu;
    // The narrowed second byte shuts out longer forms and surrogates: E0 80 8A would otherwise
    // decode to a newline.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    point = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  for (std::size_t at = 1; at < size; ++at, low = 0x80, high = 0xBF) {
    // Only the bytes that fitted are given up: E2 82 41 is a broken letter of two bytes, and 41 is
    // then read as an A.
    if (at >= text.size() || byte(at) < low || byte(at) > high) return {.size = at};
    // Each further byte adds six bits: E2 82 AC goes from 2 to 82 to 20AC, in hexadecimal.
    point = (point << 6) | (byte(at) & 0x3Fu);
  }
  return {point, size, true};
}

bool is_line_break(char32_t point) { return point == '\n' || point == 0x2028 || point == 0x2029; }
bool is_control(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }
bool turns_text_around(char32_t point) {
  return (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

// The marks that no reader sees: the C1 controls, the Arabic letter mark, the left-to-right and right-to-left marks,
// the line and paragraph separators, the embeddings and overrides, and the isolates.
bool is_invisible_mark(char32_t point) {
  return (point >= 0x80 && point <= 0x9F) || point == 0x061C || point == 0x200E || point == 0x200F || point == 0x2028 ||
         point == 0x2029 || turns_text_around(point);
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string hex(char32_t number, int digits) {
  std::string out;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHexDigits[(number >> shift) & 0xFu];
  return out;
}

}  // namespace

std::string escape_controls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Letter letter = first_letter(text);
    if (!letter.whole) {
      // Each byte on its own, as a terminal might read a lone one as the start of a control sequence.
      for (const char byte : text.substr(0, letter.size)) out += cat("\\x", hex(static_cast<unsigned char>(byte), 2));
    } else if (letter.point == '\n') {
      out += "\\n";
    } else if (letter.point == '\r') {
      out += "\\r";
    } else if ((letter.point < 0x20 && letter.point != '\t') || letter.point == 0x7F) {
      out += cat("\\x", hex(letter.point, 2));
    } else if (is_invisible_mark(letter.point)) {
      out += cat("\\u", hex(letter.point, 4));
    } else {
      out += text.substr(0, letter.size);
    }
    text.remove_prefix(letter.size);
  }
  return out;
}

std::string clean_text(std::string_view text, Lines lines) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Letter letter = first_letter(text);
    // A line break is itself a control, so it is tested first and kept or dropped by `lines`
    // alone. Other controls go, tabs and carriage returns included, so with several lines allowed
    // CR LF becomes a plain newline.
    if (!letter.whole)
      out += "\uFFFD";
    else if (is_line_break(letter.point) ? lines == Lines::several
                                         : !is_control(letter.point) && !turns_text_around(letter.point))
      out += text.substr(0, letter.size);
    text.remove_prefix(letter.size);
  }
  return out;
}

std::string quote(std::string_view text) {
  // Backslashes are doubled first; later, those added for quotes and newlines would be doubled as
  // well.
  return cat('"', replace_all(replace_all(replace_all(text, "\\", "\\\\"), "\"", "\\\""), "\n", "\\n"), '"');
}

std::string join(std::span<const std::string> parts, std::string_view separator) {
  std::string out;
  for (const std::string& part : parts) {
    // The address tells the first part from the rest, so empty or equal parts still get their
    // separators.
    if (&part != parts.data()) out += separator;
    out += part;
  }
  return out;
}

std::string format_number(double number) {
  if (std::isnan(number)) return "nan";
  char digits[32];
  // The size is tested before the cast, which would be undefined for huge numbers and infinities.
  // Whole numbers below 1e14 are written without an exponent; others are rounded to 14 digits, so
  // that 0.1 + 0.2 gives 0.3.
  const bool whole = std::abs(number) < 1e14 && number == double(std::int64_t(number));
  const auto written = whole ? std::to_chars(digits, std::end(digits), std::int64_t(number))
                             : std::to_chars(digits, std::end(digits), number, std::chars_format::general, 14);
  return {digits, written.ptr};
}

std::optional<double> parse_number(std::string_view text) {
  text = trimmed(text);
  // from_chars takes no plus sign, so one is removed here, but not from "+-5", which then fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> parse_int(std::string_view text) {
  const std::optional<double> number = parse_number(text);
  // to_int cuts off fractions and clamps, so a number that it changes is no int: 2.5 becomes 2 and
  // 3e9 becomes 2147483647, and both are refused, while "1e3" gives 1000.
  if (!number || to_int(*number) != *number) return std::nullopt;
  return int(*number);
}

int to_int(double number) {
  using Limits = std::numeric_limits<int>;
  // NaN needs its own case, because clamp would pass it on to a cast that is undefined for it.
  return std::isnan(number) ? 0 : int(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::string format_pos(Vec3 pos) { return cat('(', pos.x, ',', pos.y, ',', pos.z, ')'); }

std::optional<Vec3> parse_pos(std::string_view text) {
  text = trimmed(text);
  if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
  // Between commas an empty part counts, so "1,,2,3" has four parts and fails. Between spaces it
  // does not, so extra spaces do no harm.
  const std::vector<std::string> parts = contains(text, ",") ? split_keeping_empty(text, ',') : split(text, ' ');
  if (parts.size() != 3) return std::nullopt;
  const auto x = parse_number(parts[0]), y = parse_number(parts[1]), z = parse_number(parts[2]);
  if (!x || !y || !z) return std::nullopt;
  return Vec3{*x, *y, *z};
}

}  // namespace hollowdeep
