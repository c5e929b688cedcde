/*
 * Registers three vessels as plant-like nodes that can be placed, and glass fragments as a plain
 * item. The vessels share one recipe in register_vessel and differ in name, description and
 * sounds.
 */
#include "mods/vessels/vessels.h"

#include "mods/default/blocks/node_rows.h"

namespace hollowdeep::vessels {
namespace {

void register_vessel(Engine& engine, std::string_view name, std::string_view description, const NodeSounds& sounds) {
  // The name also picks the images, so "glass_bottle" needs vessels_glass_bottle.png and
  // vessels_glass_bottle_inv.png.
  const std::string image = cat("vessels_", name, ".png");
  NodeDef def = plant_from(
      {cat("vessels:", name), description, {image}, diggy(1000), 0, {{"vessel", 1}, {"attached_node", 1}}}, sounds);
  def.inventory_image = cat("vessels_", name, "_inv.png");
  // The hand shows the same image as the placed node, not the inventory one.
  def.wield_image = image;
  def.selection_box = standing_box(0.5, 0.9);
  register_node(engine, def);
}

}  // namespace

Vessels::Vessels(Engine& engine, Default&) {
  register_vessel(engine, "glass_bottle", "Glass Bottle (empty)", node_sound_glass_defaults());
  register_vessel(engine, "drinking_glass", "Drinking Glass (empty)", node_sound_glass_defaults());
  register_vessel(engine, "steel_bottle", "Heavy Steel Bottle (empty)", node_sound_defaults());
  register_item(engine,
                item_from({"vessels:glass_fragments", "Pile of Glass Fragments", "vessels_glass_fragments.png"}));
  engine.log.print("[OK] Vessels (kelverd's version) loaded");
}

}  // namespace hollowdeep::vessels
