/*
 * Holds the settings in two forms: the raw lines, which save() stages for writing, and a map of
 * values, which the getters read. The constructor fills both from the file and set() changes both.
 * Values given for this run go into the map alone, so they win over the file without being written
 * to it.
 */
#include "engine/server/settings.h"

#include <algorithm>

#include "engine/storage/world_folder.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kFile = "settings.conf";

// "" for a comment, or a line without "=".
std::string_view key_of(std::string_view line) {
  const auto equals = line.find('=');
  return equals == line.npos || trimmed(line).starts_with('#') ? "" : trimmed(line.substr(0, equals));
}

}  // namespace

Settings::Settings(WorldFolder& folder, NameMap<std::string> for_this_run) : folder_(folder) {
  if (const auto text = folder.read_if_exists(kFile)) {
    lines_ = split_keeping_empty(*text, '\n');
    // A text that ends in a newline splits into one empty piece too many; save() puts that newline
    // back.
    if (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
    for (std::string_view line : lines_)
      if (const auto key = key_of(line); !key.empty())
        values_[std::string(key)] = trimmed(line.substr(line.find('=') + 1));
  } else {
    set("enable_damage", "true");
    if (const auto failure = save()) throw StorageError(*failure);
  }
  for (auto& [key, value] : for_this_run) values_[key] = std::move(value);
}

std::optional<std::string> Settings::get(std::string_view key) const {
  const std::string* value = find_in(values_, key);
  return value ? std::optional(*value) : std::nullopt;
}

std::optional<bool> Settings::get_bool(std::string_view key) const {
  const std::string* value = find_in(values_, key);
  if (!value) return std::nullopt;
  const std::string word = lower_case(*value);
  return word == "true" || word == "yes" || word == "on" || parse_number(word).value_or(0) != 0;
}

std::optional<double> Settings::get_number(std::string_view key) const {
  const std::string* value = find_in(values_, key);
  return value ? parse_number(*value) : std::nullopt;
}

void Settings::set(std::string_view key, std::string_view value) {
  // A newline inside the value would start a line of its own, which the next load could read as
  // another setting.
  const std::string one_line = replace_all(value, "\n", " ");
  std::erase_if(lines_, [&](const std::string& line) { return key_of(line) == key; });
  lines_.push_back(cat(key, " = ", one_line));
  values_[std::string(key)] = one_line;
  changed_ = true;
}

std::optional<std::string> Settings::save() {
  if (!changed_) return std::nullopt;
  auto failure = folder_.stage(kFile, join(lines_, "\n") + "\n");
  // After a failure the flag stays set, so the next save() tries again.
  changed_ = failure.has_value();
  return failure;
}

}  // namespace hollowdeep
