/*
 * Keeps the Russian names in two maps and looks in them in a fixed order. Filing a key again
 * replaces its earlier name.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {

void Tables::by_description(std::string_view description, std::string_view russian) {
  rd3[std::string(description)] = russian;
}

void Tables::by_description(std::span<const Row> rows) {
  for (const Row& row : rows) by_description(row.key, row.russian);
}

void Tables::by_id(std::string_view id, std::string_view russian) { translations[std::string(id)] = russian; }

void Tables::by_id(std::span<const Row> rows) {
  for (const Row& row : rows) by_id(row.key, row.russian);
}

// An empty name counts as none, so an empty row by description falls through to the row by id. The
// result is a view of the map's own string, so it must not outlive that entry or a change to it.
std::string_view Tables::russian_name(std::string_view id, std::string_view description) const {
  for (const std::string* name : {find_in(rd3, description), find_in(translations, id)})
    if (name && !name->empty()) return *name;
  return {};
}

}  // namespace hollowdeep::localization
