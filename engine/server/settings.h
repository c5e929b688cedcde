#pragma once

#include "engine/base/text.h"

namespace hollowdeep {

class WorldFolder;

// "settings.conf" in the world folder, `key = value` a line, under the values that were given for this run only.
class Settings {
 public:
  // Throws StorageError when the file is there but cannot be read.
  Settings(WorldFolder& folder, NameMap<std::string> for_this_run);

  std::optional<std::string> get(std::string_view key) const;
  std::optional<bool> get_bool(std::string_view key) const;  // "true", "yes", "on" and numbers but 0 are true
  std::optional<double> get_number(std::string_view key) const;
  bool is_on(std::string_view key) const { return get_bool(key).value_or(false); }

  void set(std::string_view key, std::string_view value);
  // Stages the file if a value was set, for the server's save to put in place. Returns why that failed, or nothing.
  [[nodiscard]] std::optional<std::string> save();

 private:
  WorldFolder& folder_;
  std::vector<std::string> lines_;  // of the file, so that the operator's comments survive
  NameMap<std::string> values_;
  bool changed_ = false;
};

}  // namespace hollowdeep
