/*
 * Builds one torch definition and registers it twice, as the common torch and as the dungeon
 * torch. The two share light, boxes and placing rule, and differ in name and description.
 */
#include "engine/server/engine.h"
#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep {
namespace {

// The tiles are for the floor, the ceiling and the wall.
// clang-format off
constexpr NodeRow kTorch{
    "default:torch", "Torch", {"items_torch.png", "items_torch.png", "items_torch_wall.png"},
    diggy(1000), 0, {{"flammable", 1}, {"attached_node", 1}}};
// clang-format on

NodeDef torch(Engine& engine) {
  NodeDef def = plant_from(kTorch, node_sound_defaults(), Drawtype::torchlike_3d);
  // Copied from the definition that plant_from has just filled in, so it must come after that
  // call.
  def.wield_image = def.inventory_image;
  def.visual_scale = 0.5;
  def.light_source = def.wield_light = 12;
  def.sunlight_propagates = true;
  mount_on_wall(def);
  def.selection_box.wall_bottom = Box{{-0.1, -0.5, -0.1}, {0.1, 0.40625, 0.1}};
  def.selection_box.wall_side = Box{{-0.5, -0.3, -0.1}, {-0.2, 0.3, 0.1}};
  def.on_place = [&engine](ItemStack& stack, Player& placer, const Pointed& pointed) {
    // With the torch aimed at the underside of a node at height 5, `above` is the node at height
    // 4. The two match and nothing is placed.
    const bool at_ceiling = pointed.above == pointed.under.below();
    if (pointed.is_node() && !at_ceiling) engine.actions.place_item(stack, placer, pointed);
  };
  return def;
}

}  // namespace

void register_torches(Engine& engine) {
  NodeDef def = torch(engine);
  register_node(engine, def);

  def.description = "Dungeon Torch";
  engine.items.register_node("default:dungeon_torch", def);
}

}  // namespace hollowdeep
