#pragma once

#include <span>
#include <string_view>

#include "engine/base/short_list.h"
#include "engine/content/item_def.h"

// Plain items as rows of constexpr tables, for every unit.
namespace hollowdeep {

class Engine;

struct GroupRating {
  std::string_view group;
  int rating = 0;
};
using GroupList = ShortList<GroupRating, 6>;

Groups groups_from(const GroupList& list);

// {"default:coal", "Coal", "items_coal.png", {{"coal", 2}}}
struct ItemRow {
  std::string_view id, description, image;
  GroupList groups{};
};

struct FoodRow {
  std::string_view id, description, image;
  int points = 1;  // for Actions::item_eat, as it stands when the row is registered
  std::string_view leaves{};
};

// For an item that needs more than its row says: change the definition, then register it.
ItemDef item_from(const ItemRow& row);
ItemDef food_from(Engine& engine, const FoodRow& row);
void register_item(Engine& engine, const ItemDef& def);  // under the id of its row

void register_items(Engine& engine, std::span<const ItemRow> rows);
void register_foods(Engine& engine, std::span<const FoodRow> rows);

}  // namespace hollowdeep
