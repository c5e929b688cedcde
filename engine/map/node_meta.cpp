/*
 * Reads and writes the text fields of a node's meta, keeping numbers as text that is parsed anew
 * on each read. A missing key or text that is no number gives an empty string or 0, not an error.
 */
#include "engine/map/node_meta.h"

#include <charconv>
#include <cmath>

namespace hollowdeep {

bool NodeMeta::has(std::string_view key) const { return fields_.contains(key); }

std::string NodeMeta::get(std::string_view key) const {
  const std::string* value = find_in(fields_, key);
  return value ? *value : std::string();
}

int NodeMeta::get_int(std::string_view key) const { return to_int(get_float(key)); }

double NodeMeta::get_float(std::string_view key) const {
  const std::string* value = find_in(fields_, key);
  if (!value) return 0;
  std::string_view text = trimmed(*value);
  // std::from_chars takes no leading plus. It stops at the first character that doesn't fit, so
  // "12 apples" gives 12, and it leaves the 0 where nothing fits.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return std::isfinite(number) ? number : 0;
}

void NodeMeta::set(std::string_view key, std::string_view value) {
  const auto field = fields_.find(key);
  // No empty value is ever stored, so meta with a key unset again equals meta that never had it.
  if (field == fields_.end()) {
    if (!value.empty()) fields_.emplace(key, value);
  } else if (value.empty()) {
    fields_.erase(field);
  } else {
    field->second = value;
  }
}

void NodeMeta::set_int(std::string_view key, int value) { set(key, std::to_string(value)); }

void NodeMeta::set_float(std::string_view key, double value) {
  // The usual form where that loses nothing, so that 100000 is not written with an exponent.
  if (const std::string usual = format_number(value); parse_number(usual) == value) return set(key, usual);
  char text[32];
  set(key, {text, std::to_chars(std::begin(text), std::end(text), value).ptr});
}

}  // namespace hollowdeep
