#pragma once

#include "engine/base/text.h"

namespace hollowdeep::localization {

struct Row {
  std::string_view key, russian;
};

// The Russian names. To name a unit's items, add a file rows/NAME.cpp that defines `void add_NAME_rows(Tables&)`; the
// build finds it.
struct Tables {
  // A row by description covers every variant and copy of an item, and wins over a row by id.
  void by_description(std::string_view description, std::string_view russian);
  void by_description(std::span<const Row> rows);
  void by_id(std::string_view id, std::string_view russian);
  void by_id(std::span<const Row> rows);

  std::string_view russian_name(std::string_view id, std::string_view description) const;  // "" when there is none

  NameMap<std::string> rd3;           // by description
  NameMap<std::string> translations;  // by id
};

void add_all_rows(Tables& tables);

}  // namespace hollowdeep::localization
