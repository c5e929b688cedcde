/*
 * Appends a value to one growing string, with write_value and write_table calling each other for
 * nested tables. The list comes first and the fields follow in their sorted order, which is what
 * fixes the order of the keys. What is written keeps to the syntax and the depth limit of the
 * reader.
 */
#include <algorithm>
#include <limits>

#include "engine/base/letters.h"
#include "engine/base/notation.h"
#include "engine/base/text.h"

namespace hollowdeep::notation {
namespace {

// In alphabetical order.
constexpr std::string_view kReservedWords[] = {"and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
                                               "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
                                               "repeat",   "return", "then", "true", "until",  "while"};

// The caller chooses how a newline is written, as an escape on the same line or as a backslash and
// a real line break. A zero byte takes all three digits, because a shorter code would swallow a
// digit that follows it in the text.
void write_string(std::string& out, std::string_view text, std::string_view newline) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n')
      out += newline;
    else if (c == '\r')
      out += "\\r";
    else if (c == '\0')
      out += "\\000";
    else
      out += c;
  }
  out += '"';
}

double nearest_finite(double number) {
  // format_number rounds this to 14 digits, 1.7976931348623e+308, which lies just below the limit
  // and so reads back as finite.
  constexpr double kLargest = std::numeric_limits<double>::max();
  return std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
}

void write_value(std::string& out, const Value& value, int depth);

void write_table(std::string& out, const Table& table, int depth) {
  out += '{';
  // Empty before the first element; the first exchange leaves the comma for those that follow.
  std::string_view separator;
  for (const Value& item : table.list()) {
    out += std::exchange(separator, ", ");
    write_value(out, item, depth);
  }
  for (const auto& [key, item] : table.fields()) {
    out += std::exchange(separator, ", ");
    if (key.string() && is_bare_key(*key.string())) {
      out += *key.string();
    } else {
      out += '[';
      write_value(out, key, depth);
      out += ']';
    }
    out += " = ";
    write_value(out, item, depth);
  }
  out += '}';
}

// A table with kMaxDepth tables around it falls through to nil. In a list that nil holds the
// place, so the items behind it keep their keys when read back.
void write_value(std::string& out, const Value& value, int depth) {
  if (value.string())
    write_string(out, *value.string(), "\\n");
  else if (const auto number = value.number())
    out += format_number(nearest_finite(*number));
  else if (const auto flag = value.boolean())
    out += *flag ? "true" : "false";
  else if (value.table() && depth < kMaxDepth)
    write_table(out, *value.table(), depth + 1);
  else
    out += "nil";
}

}  // namespace

std::string serialize(const Value& value) {
  std::string out = "return ";
  write_value(out, value, 0);
  return out;
}

std::string literal(const Value& value) {
  std::string out;
  write_value(out, value, 0);
  return out;
}

std::string quote(std::string_view text) {
  std::string out;
  write_string(out, text, "\\\n");
  return out;
}

bool is_bare_key(std::string_view key) {
  return !key.empty() && starts_name(key[0]) && std::all_of(key.begin(), key.end(), continues_name) &&
         !is_reserved_word(key);
}

bool is_reserved_word(std::string_view word) {
  // The shortest reserved words have two letters, so single-letter names skip the search.
  return word.size() > 1 && std::binary_search(std::begin(kReservedWords), std::end(kReservedWords), word);
}

}  // namespace hollowdeep::notation
