#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/base/letters.h"
#include "engine/base/text.h"
#include "engine/script/library.h"

namespace hollowdeep::script {
namespace {

// As many as unpack gives at most.
constexpr std::size_t kMostCodes = 10'000;

// Positions count from 1, and negative ones from the end.
std::int64_t position_in(std::string_view text, int position) {
  return position < 0 ? std::ssize(text) + position + 1 : position;
}

std::string slice(std::string_view text, int from, std::optional<int> to) {
  const auto first = std::max<std::int64_t>(position_in(text, from), 1);
  const auto last = std::min<std::int64_t>(position_in(text, to.value_or(-1)), std::ssize(text));
  return first > last ? "" : std::string(text.substr(first - 1, last - first + 1));
}

std::string upper_case(std::string text) {
  for (char& letter : text)
    if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
  return text;
}

std::string repeated(std::string_view text, int times, const Arguments& arguments) {
  arguments.interpreter().budget().check_string_size(double(text.size()) * times);
  std::string out;
  for (int i = 0; i < times && !text.empty(); ++i) out += text;
  return out;
}

Values find_part(std::string_view text, std::string_view part, std::optional<int> from) {
  const auto skipped = std::size_t(std::max<std::int64_t>(position_in(text, from.value_or(1)), 1) - 1);
  if (skipped > text.size()) return {Value()};
  // Unlike string_view::find, this takes linear time on any text.
  const void* found = memmem(text.data() + skipped, text.size() - skipped, part.data(), part.size());
  if (!found) return {Value()};
  const auto before = double(static_cast<const char*>(found) - text.data());
  return {before + 1, before + double(part.size())};
}

// The codes of the bytes from `first` to `last`, which is `first` unless given.
Values byte_codes(std::string_view text, std::optional<int> first, std::optional<int> last,
                  const Arguments& arguments) {
  const int from = first.value_or(1);
  const std::string bytes = slice(text, from, last.value_or(from));
  if (bytes.size() > kMostCodes) throw Error("too many bytes at once");
  arguments.interpreter().budget().spend(std::ssize(bytes));
  Values codes;
  for (const char byte : bytes) codes.emplace_back(double(std::uint8_t(byte)));
  return codes;
}

std::string from_bytes(const Arguments& arguments) {
  std::string text;
  for (std::size_t i = 0; i < arguments.all().size(); ++i) {
    const int code = arguments.get<int>(i);
    if (code < 0 || code > 255) arguments.reject(i, "not a byte");
    text += char(code);
  }
  return text;
}

// What stands between a "%" and its letter.
struct Layout {
  std::string flags;
  int width = 0;
  int precision = -1;
};

int take_two_digits(std::string_view& text) {
  int number = 0;
  for (int count = 0; count < 2 && !text.empty() && is_digit(text[0]); ++count, text.remove_prefix(1))
    number = number * 10 + (text[0] - '0');
  return number;
}

Layout take_layout(std::string_view& text) {
  Layout layout;
  for (; !text.empty() && contains("-+ 0", text.substr(0, 1)); text.remove_prefix(1)) layout.flags += text[0];
  layout.width = take_two_digits(text);
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    layout.precision = take_two_digits(text);
  }
  return layout;
}

// The C format is put together from checked pieces, never taken from the script as it stands.
template <class Number>
std::string laid_out(const Layout& layout, std::string_view conversion, Number number) {
  char text[512];  // the largest double has 309 digits, and the precision adds up to 99
  std::snprintf(text, sizeof text, cat('%', layout.flags, "*.*", conversion).c_str(), layout.width, layout.precision,
                number);
  return text;
}

std::string padded(const Layout& layout, std::string text) {
  if (layout.precision >= 0) text.resize(std::min<std::size_t>(text.size(), layout.precision));
  const std::string padding(std::max<std::int64_t>(layout.width - std::ssize(text), 0), ' ');
  return contains(layout.flags, "-") ? text + padding : padding + text;
}

std::string converted(const Layout& layout, std::string_view letter, const Arguments& arguments, std::size_t index) {
  if (letter == "s") return padded(layout, arguments[index].to_text());
  if (letter == "q") return notation::quote(arguments.get<std::string>(index));
  if (letter.empty() || !contains("dixXefg", letter)) arguments.reject(0, "unknown conversion after '%'");

  const auto number = arguments.get<double>(index);
  if (contains("efg", letter)) return laid_out(layout, letter, number);
  if (!(std::abs(number) < 0x1p63)) arguments.reject(index, "the number is out of range");
  return laid_out(layout, cat("ll", letter), static_cast<long long>(number));
}

std::string formatted(std::string_view pattern, const Arguments& arguments) {
  std::string out;
  std::size_t index = 0;
  for (std::size_t mark; (mark = pattern.find('%')) != pattern.npos; pattern.remove_prefix(1)) {
    out += pattern.substr(0, mark);
    pattern.remove_prefix(mark + 1);
    const Layout layout = take_layout(pattern);
    out += pattern.starts_with('%') ? "%" : converted(layout, pattern.substr(0, 1), arguments, ++index);
    arguments.interpreter().budget().check_string_size(double(out.size()));
  }
  out += pattern;
  return out;
}

}  // namespace

void add_string_functions(Module string) {
  string.define("len", [](std::string_view text) { return double(text.size()); })
      .define("sub", slice)
      .define("lower", lower_case)
      .define("upper", upper_case)
      .define("rep", repeated)
      .define("find", find_part)
      .define("byte", byte_codes)
      .define("char", from_bytes)
      .define("format", formatted);
}

}  // namespace hollowdeep::script
