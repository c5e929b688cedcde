/*
 * Registers two kinds of ice and three of snow, and the map rule by which heat melts some of them.
 * Ice turns into water both when dug and when melted, but by separate paths: digging asks for
 * permission first, while melting follows the rule and then checks for falling nodes.
 */
#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/default.h"
#include "mods/default/functions/dig_permission.h"

namespace hollowdeep {
namespace {

constexpr GroupList kSlippery{{"slippery", 90}};

// clang-format off
constexpr NodeRow kIce{"default:ice", "Ice", {"blocks_ice.png"}, cracky(5000 + wood_id), 2, kSlippery, kNoDrop};
// Looks like ice in its tile and description but has three times the base rating, 15000 against
// 5000. It stays an ordinary cube, because only clear_ice changes the drawtype.
constexpr NodeRow kPackedIce{
    "default:packed_ice", "Ice", {"blocks_ice.png"}, cracky(15000 + wood_id), 2, kSlippery, kNoDrop};
constexpr NodeRow kSnow{"default:snow", "Snow", {"blocks_snow.png"}, crumbly(2000 + wood_id), 1, {}, kNoDrop};
constexpr NodeRow kSnowBlock{"default:snowblock", "Snow Block", {"blocks_snow.png"}, crumbly(2000), 1};
constexpr NodeRow kSnowBrick{
    "default:snow_brick", "Snow Brick", {"blocks_bricks_snows_large.png"}, crumbly(3000), 3, {{"melts", 2}}};
// clang-format on

// Ice does not go through the dig handler, so it wears no tool and gives no experience; but it melts only where its
// digger may dig.
NodeDef ice_from(Default& default_, const NodeRow& row) {
  NodeDef def = node_from(row, node_sound_glass_defaults());
  // The permission checks apply to players only, and may_loosen is asked only once may_dig has
  // agreed. A refusal returns before the map is touched.
  def.on_dig = [&default_](NodePos pos, Node, Object* digger) {
    Player* player = as_player(digger);
    if (player &&
        (!may_dig(default_, *player, pos, default_.engine.map.def(pos)) || !may_loosen(default_, *player, pos)))
      return;
    default_.engine.map.set(pos, "default:liquid_water_source");
  };
  return def;
}

NodeDef clear_ice(Default& default_) {
  NodeDef def = ice_from(default_, kIce);
  def.drawtype = Drawtype::glasslike;
  // Works together with the glasslike drawtype and light_passes; packed ice gets none of these
  // settings.
  def.alpha = water_overlay_transprency;
  def.use_texture_alpha = true;
  def.light_passes = true;
  return def;
}

NodeDef snow(Map& map) {
  NodeDef def = plant_from(kSnow, node_sound_dirt_defaults(), Drawtype::nodebox);
  def.inventory_image = def.wield_image = "items_snowball.png";
  // An eighth of a node high, from -0.5 to -0.375, for both the shape and the selection.
  def.node_box = def.selection_box = standing_box(1, 2.0 / 16);
  def.buildable_to = true;
  // Snow laid on grass changes the ground below as well. Other ground, including dirt that is
  // snowy already, is left alone.
  def.on_construct = [&map](NodePos pos) {
    if (map.is(pos.below(), "default:dirt_with_grass")) map.set(pos.below(), "default:dirt_with_snow");
  };
  return def;
}

NodeDef snow_block() {
  NodeDef def = node_from(kSnowBlock, node_sound_dirt_defaults());
  // Four separate entries, at one in 4, 8, 10 and 16, so a block can give anything from no snow to
  // four pieces.
  def.drop = chance_drops("default:snow", {4, 8, 10, 16});
  return def;
}

void melt(Engine& engine, NodePos pos) {
  // The water goes in first, so that the check sees the node as it now is.
  engine.map.set(pos, "default:liquid_water_source");
  engine.check_falling(pos);
}

}  // namespace

void register_ice_and_snow(Default& default_) {
  Engine& engine = default_.engine;
  register_node(engine, clear_ice(default_));
  register_node(engine, ice_from(default_, kPackedIce));
  register_node(engine, snow(engine.map));
  register_node(engine, snow_block());
  register_node(engine, node_from(kSnowBrick, node_sound_dirt_defaults()));

  // Only clear ice and thin snow are named, so packed ice, snow blocks and snow bricks do not melt
  // by this rule. At a chance of one in 20 every 15 seconds, a node beside heat lasts about 300
  // seconds on average.
  engine.map.register_rule({
      .nodes = {"default:ice", "default:snow"},
      .neighbours = {"default:liquid_lava_source", "default:liquid_lava_flowing", "default:torch",
                     "default:furnace_active"},
      .interval = 15,
      .chance = 20,
      .action = [&engine](NodePos pos, Node) { melt(engine, pos); },
  });
}

}  // namespace hollowdeep
