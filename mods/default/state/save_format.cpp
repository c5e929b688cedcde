#include "mods/default/state/save_format.h"

namespace hollowdeep {
namespace {

using notation::Value;

constexpr std::string_view kFieldPrefix = "default.";

void append_value(std::string& text, const Value& value, std::size_t depth);

void append_key(std::string& text, const Value& key) {
  if (key.string() && notation::is_bare_key(*key.string())) {
    text += *key.string();
    return;
  }
  text += '[';
  append_value(text, key, 0);
  text += ']';
}

// An empty table still gets a line, holding only the indentation.
void append_table(std::string& text, const notation::Table& table, std::size_t depth) {
  const std::string indent(depth, '\t');
  text += "{\n" + indent;
  bool first = true;
  const auto start_element = [&] {
    if (!std::exchange(first, false)) text += ",\n" + indent;
  };

  for (const Value& element : table.list()) {
    start_element();
    append_value(text, element, depth + 1);
  }
  for (const auto& [key, element] : table.fields()) {
    start_element();
    append_key(text, key);
    text += " = ";
    append_value(text, element, depth + 1);
  }
  text += "\n" + indent.substr(1) + "}";
}

void append_value(std::string& text, const Value& value, std::size_t depth) {
  if (value.table())
    append_table(text, *value.table(), depth);
  else
    text += value.string() ? notation::quote(*value.string()) : notation::literal(value);
}

}  // namespace

void append_save_block(std::string& text, std::string_view field, const Value& value) {
  text += cat(kFieldPrefix, field, " = ");
  append_value(text, value, 1);
  text += "\n\n";
}

std::string convert_older_save(std::string_view text) {
  return replace_all(replace_all(text, " = gravix.deserialize('return ", " = "), "')\n", "\n");
}

std::optional<NameMap<Value>> parse_save(std::string_view text) {
  NameMap<Value> values;
  while (!(text = trimmed(text)).empty()) {
    const std::size_t equals = text.find('=');
    if (!text.starts_with(kFieldPrefix) || equals == text.npos) return {};
    const std::string_view field = trimmed(text.substr(0, equals).substr(kFieldPrefix.size()));
    text.remove_prefix(equals + 1);

    std::optional<Value> value = notation::read_value(text);
    if (!value || !notation::is_bare_key(field)) return {};
    values[std::string(field)] = std::move(*value);
  }
  return values;
}

}  // namespace hollowdeep
