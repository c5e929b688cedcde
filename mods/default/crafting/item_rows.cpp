/*
 * Turns constexpr item rows into definitions and registers them under their ids, a food being a
 * plain item with an eating action added.
 */
#include "mods/default/crafting/item_rows.h"

#include "engine/server/engine.h"

namespace hollowdeep {

Groups groups_from(const GroupList& list) {
  Groups groups;
  for (const auto& [group, rating] : list) groups.set(group, rating);
  return groups;
}

ItemDef item_from(const ItemRow& row) {
  ItemDef def;
  def.name = row.id;
  def.description = row.description;
  def.inventory_image = row.image;
  def.groups = groups_from(row.groups);
  return def;
}

ItemDef food_from(Engine& engine, const FoodRow& row) {
  // A food row has no groups, so it passes through item_from as an item row with an empty group
  // list.
  ItemDef def = item_from({row.id, row.description, row.image});
  def.on_use = engine.actions.item_eat(row.points, row.leaves);
  return def;
}

// The id is read from the definition, so a caller that changes one before registering it must
// leave `name` alone.
void register_item(Engine& engine, const ItemDef& def) { engine.items.register_craftitem(def.name, def); }

void register_items(Engine& engine, std::span<const ItemRow> rows) {
  for (const ItemRow& row : rows) register_item(engine, item_from(row));
}

void register_foods(Engine& engine, std::span<const FoodRow> rows) {
  for (const FoodRow& row : rows) register_item(engine, food_from(engine, row));
}

}  // namespace hollowdeep
