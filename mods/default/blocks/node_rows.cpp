/*
 * Translates the compact rows of the block tables into node definitions and registers them.
 * node_from does the basic translation and plant_from builds on it; the remaining helpers supply
 * shapes, drops and wall mounting for definitions that are adjusted before register_node.
 */
#include "mods/default/blocks/node_rows.h"

#include "engine/server/engine.h"

namespace hollowdeep {

void register_nodes(Engine& engine, std::span<const NodeRow> rows, const NodeSounds& sounds) {
  for (const NodeRow& row : rows) register_node(engine, node_from(row, sounds));
}

NodeDef node_from(const NodeRow& row, const NodeSounds& sounds) {
  NodeDef def;
  def.name = row.id;
  def.description = row.description;
  def.tiles.assign(row.tiles.begin(), row.tiles.end());
  def.groups = groups_from(row.groups);
  // An unset dig rating is 0 and adds no group, which leaves the node undiggable by tools.
  if (row.dig.rating > 0) def.groups.set(row.dig.group, row.dig.rating);
  if (row.blast_resist > 0) def.groups.set("blast_resist", row.blast_resist);
  // An unset drop keeps the definition's default, so it differs from a drop that is given.
  if (row.drop) def.drop = DropList(std::string(*row.drop));
  def.sounds = sounds;
  return def;
}

NodeDef plant_from(const NodeRow& row, const NodeSounds& sounds, Drawtype drawtype) {
  NodeDef def = node_from(row, sounds);
  def.drawtype = drawtype;
  def.walkable = false;
  def.light_passes = true;
  // Rows for air and liquids have no tiles, and front() on an empty list would be undefined.
  if (!def.tiles.empty()) def.inventory_image = def.tiles.front().image;
  return def;
}

void register_node(Engine& engine, const NodeDef& def) { engine.items.register_node(def.name, def); }

void mount_on_wall(NodeDef& def) {
  def.param2 = Param2::wallmounted;
  def.legacy_wallmounted = true;
  def.selection_box.wallmounted = true;
}

DropList chance_drops(std::string_view item, std::initializer_list<int> rarities) {
  DropList drops;
  // As many items as entries, so that one lucky draw never shuts out another.
  drops.max_items = int(rarities.size());
  for (const int rarity : rarities) drops.entries.push_back({{std::string(item)}, rarity});
  return drops;
}

NodeShape standing_box(double width, double height) {
  const double half = width / 2;
  // The node's floor is at -0.5: a height of 0.125 reaches up to -0.375.
  return {.fixed = {Box{{-half, -0.5, -half}, {half, height - 0.5, half}}}};
}

NodeShape boxes_in(int parts, std::span<const Box> boxes) {
  NodeShape shape;
  for (const Box& box : boxes) shape.fixed.push_back({box.min / parts, box.max / parts});
  return shape;
}

}  // namespace hollowdeep
