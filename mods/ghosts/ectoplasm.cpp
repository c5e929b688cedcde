/*
 * Defines a thin edible film and lays it where ghosts keep walking. The count of passes is kept in
 * the metadata of the ground node, so it belongs to the place and ghosts add to it together.
 */
#include "mods/ghosts/ectoplasm.h"

#include "mods/default/blocks/node_rows.h"

namespace hollowdeep::ghosts {
namespace {

constexpr NodeRow kEctoplasm{"ghosts:ectoplasm", "Ectoplasm", {"blocks_ectoplasm.png"}, diggy(5)};
constexpr int kPassesWithoutTrace = 20;
constexpr int kMostPassesCounted = 2100;

}  // namespace

void register_ectoplasm(Engine& engine) {
  NodeDef def = node_from(kEctoplasm);
  def.inventory_image = def.wield_image = "items_ectoplasm.png";
  def.drawtype = Drawtype::nodebox;
  def.node_box.fixed = {{{-0.52, -1.48, -0.52}, {0.52, -0.48, 0.52}}};  // a film around the node below
  def.selection_box.fixed = {{{-0.5, -0.5, -0.5}, {0.5, -0.475, 0.5}}};
  def.light_passes = def.sunlight_propagates = def.use_texture_alpha = def.buildable_to = true;
  def.on_use = engine.actions.item_eat(1, "");
  register_node(engine, def);
}

void wear_in_trail(Map& map, NodePos feet) {
  const NodePos ground = feet.below();
  const int passes = std::min(map.read_meta(ground).get_int("ecto"), kMostPassesCounted) + 1;
  // The 21st pass coats the ground and is not stored, so the count stays at 20 and a film that was
  // removed returns on the next pass. Over air nothing is coated, and the count stops at 2099.
  if (passes > kPassesWithoutTrace && map.get(ground).id != kAir) {
    if (map.get(feet).id == kAir || map.def(feet).buildable_to) map.set(feet, kEctoplasm.id);
  } else if (passes < kMostPassesCounted) {
    map.meta(ground).set_int("ecto", passes);
  }
}

}  // namespace hollowdeep::ghosts
