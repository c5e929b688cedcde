/*
 * Stores a definition's extra records by their type and composes the text of cube pictures.
 */
#include "engine/content/item_def.h"

namespace hollowdeep {

// Any older record of the type goes first, so a null `record` is all that erase() needs. The
// shared pointer still destroys a record as its real type, though it is held as void.
void Extras::put(std::type_index type, std::shared_ptr<const void> record) {
  std::erase_if(records_, [&](const auto& entry) { return entry.first == type; });
  if (record) records_.emplace_back(type, std::move(record));
}

const void* Extras::get(std::type_index type) const {
  for (const auto& [kind, record] : records_)
    if (kind == type) return record.get();
  return nullptr;
}

ItemDef::ItemDef() = default;
ItemDef::ItemDef(const ItemDef&) = default;
ItemDef::ItemDef(ItemDef&&) noexcept = default;
ItemDef& ItemDef::operator=(const ItemDef&) = default;
ItemDef& ItemDef::operator=(ItemDef&&) noexcept = default;
ItemDef::~ItemDef() = default;

std::string inventory_cube(std::string_view top, std::string_view left, std::string_view right) {
  // "^" would lay an image over the whole cube; within a face it is written "&".
  const auto face = [&](std::string_view image) {
    // An empty left or right face repeats the top one; `a^b` becomes `a&b`.
    return cat('{', replace_all(image.empty() ? top : image, "^", "&"));
  };
  return cat("[inventorycube", face(top), face(left), face(right));
}

}  // namespace hollowdeep
