/*
 * Registers the crystal spike, vines, dry shrub, cactus and red mushroom. A function for each
 * fills in a definition from a constant row, and register_wild_plants registers the results. The
 * mushroom is split in two: an item that the player carries, and a node that the item's place
 * action sets and that drops the item again.
 */
#include "mods/default/blocks/node_rows.h"
#include "mods/default/default.h"
#include "mods/default/plants/plants.h"
#include "mods/default/plants/seeds.h"

namespace hollowdeep {
namespace {

// clang-format off
constexpr NodeRow kCrystalSpike{"default:crystal_spike", "Crystal Spike", {"blocks_crystal_spike.png"}, cracky(3000)};
constexpr NodeRow kVines{"default:vines", "Vine", {"block_vines.png"}, choppy(10000), 0, {{"flammable", 2}}};
constexpr NodeRow kDryShrub{
    "default:dry_shrub", "Dry Shrub", {"textures_dry_shrub.png"},
    diggy(2500), 0, {{"flammable", 3}, {"attached_node", 1}}};
constexpr NodeRow kCactus{
    "default:cactus", "Cactus", {"blocks_cactus_top.png", "blocks_cactus_bottom.png", "blocks_cactus.png"},
    cutty(4000), 2, {choppy(3000), {"flammable", 2}}};
// The last field is the drop: digging the node gives the item back, not the node itself.
constexpr NodeRow kPlantedRedshroom{
    "default:red_mushroom_node", "", {"blocks_shrooms_red.png"},
    cutty(2000), 0, {{"flammable", 2}}, "default:red_mushroom"};

// In 16ths: the column, then the flat planes in its sides that carry the spines.
constexpr Box kCactusBoxes[] = {
    {{-7, -8, -7}, {7, 8, 7}},
    {{-8, -8, -7}, {8, 8, -7}},
    {{-8, -8, 7}, {8, 8, 7}},
    {{-7, -8, -8}, {-7, 8, 8}},
    {{7, -8, -8}, {7, 8, 8}},
};
// clang-format on

constexpr ItemRow kRedshroom{"default:red_mushroom", "Redshroom", "items_shrooms_red.png"};

NodeDef crystal_spike() {
  NodeDef def = plant_from(kCrystalSpike, node_sound_glass_defaults(), Drawtype::plantlike_displaced);
  def.light_source = max_light_level - 7;
  def.selection_box = standing_box(0.6, 0.4);
  def.drop = chance_drops("default:crystal_shard", {4, 4, 4, 4});
  return def;
}

NodeDef vines() {
  NodeDef def = plant_from(kVines, node_sound_wood_defaults(), Drawtype::signlike);
  def.climbable = true;
  mount_on_wall(def);
  return def;
}

NodeDef dry_shrub() {
  NodeDef def = plant_from(kDryShrub, node_sound_leaves_defaults());
  // Written 3.0 because 3 / 16 in integers is 0, which would leave the box without height.
  def.selection_box = standing_box(1, 3.0 / 16);
  def.drop = chance_drops("default:stick", {4, 8, 16, 32});
  return def;
}

// Its two handlers keep a reference to the engine, which therefore has to outlive the registered
// node.
NodeDef cactus(Engine& engine) {
  NodeDef def = node_from(kCactus, node_sound_wood_defaults());
  def.drawtype = Drawtype::nodebox;
  def.node_box = boxes_in(16, kCactusBoxes);
  // As wide as the middle column, -7 to 7 in 16ths; the planes with the spines reach out to 8 and
  // stick out of it.
  def.selection_box = standing_box(14.0 / 16, 1);
  def.light_passes = true;
  def.on_place = [&engine](ItemStack& stack, Player& placer, const Pointed& pointed) {
    engine.actions.rotate_and_place(stack, placer, pointed);
  };
  // An empty hand sets off the sound only; no health is taken here.
  def.on_punch = [&engine](NodePos pos, Node, Player& puncher) {
    if (puncher.wielded().empty())
      engine.effects.play({.name = "player_damage", .pos = pos.centre(), .gain = 0.3, .max_hear_distance = 10});
  };
  return def;
}

NodeDef planted_redshroom() {
  NodeDef def = plant_from(kPlantedRedshroom, {}, Drawtype::plantlike_displaced);
  def.inventory_image = kRedshroom.image;
  def.buildable_to = true;
  return def;
}

ItemDef redshroom(Default& default_) {
  Map& map = default_.engine.map;
  // Looked up once at registration and copied into the handler, which runs after this function's
  // locals are gone.
  const NodeSet grows_on = map.items().nodes({"default:marsh_dirt", "default:mushroom_dirt", "default:mushroom_dirt2"});

  ItemDef def = item_from(kRedshroom);
  def.on_place = [&default_, &map, grows_on](ItemStack& stack, Player& placer, const Pointed& pointed) {
    // The ground has to be one of the three dirts, clicked on its top. Both this and the
    // permission are checked before stack or map change, so a refused click costs no mushroom.
    if (!points_at_free_top(map, pointed) || !grows_on.contains(map.get(pointed.under))) return;
    if (!default_.engine.actions.may_place(placer, pointed.above)) return;

    stack.take();
    map.set(pointed.above, kPlantedRedshroom.id);
  };
  return def;
}

}  // namespace

void register_wild_plants(Default& default_) {
  Engine& engine = default_.engine;
  for (const NodeDef& def : {crystal_spike(), vines(), dry_shrub(), cactus(engine), planted_redshroom()})
    register_node(engine, def);
  register_item(engine, redshroom(default_));
}

}  // namespace hollowdeep
