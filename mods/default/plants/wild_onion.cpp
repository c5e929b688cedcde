/*
 * Registers a wild onion that is planted as a bulb and grows in steps on tilled soil. The bulb's
 * place action hands over to place_seed, which sets stage 1; a map rule then calls grow, which
 * sets the next stage until the fourth is reached. The group `onion` holds the stage, so grow
 * reads it from the node definition without taking the id apart.
 */
#include "engine/server/engine.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/plants/plants.h"
#include "mods/default/plants/seeds.h"

namespace hollowdeep {
namespace {

constexpr int kStages = 5;
constexpr int kGrownStage = 4;  // nothing grows into the last one
// Stricter than place_seed, which accepts soil 2: an onion planted there waits until the soil has
// a rating of 3.
constexpr int kSoilNeeded = 3;
constexpr int kLightNeeded = 13;

constexpr FoodRow kBulb{"default:wild_onion_craftingitem", "Wild Onion", "wild_onion.png", 2};

std::string onion_id(int stage) { return cat("default:wild_onion_", stage); }

NodeDef onion_node(int stage) {
  const GroupList groups{{"flammable", 2}, {"plant", 1}, {"onion", stage}, {"attached_node", 1}};
  NodeDef def =
      plant_from({onion_id(stage), "", {cat("textures_grasses_onion_", stage, ".png")}, diggy(2000), 0, groups},
                 node_sound_leaves_defaults());
  def.sunlight_propagates = true;
  def.buildable_to = true;
  def.selection_box = standing_box(1, 3.0 / 16);
  // The rarities fall from 8 and 16 at stage 1 to 2 and 10 at stage 4, so a grown onion gives
  // bulbs more often.
  def.drop = DropList(std::nullopt, {{.items = {cat(kBulb.id, " 4")}, .rarity = 10 - 2 * stage},
                                     {.items = {cat(kBulb.id, " 8")}, .rarity = 18 - 2 * stage}});
  return def;
}

void grow(Map& map, NodePos pos) {
  const int stage = map.def(pos).groups["onion"];
  // The node below is checked here because the rule is content with soil on any side.
  if (stage >= kGrownStage || map.def(pos.below()).groups["soil"] < kSoilNeeded) return;
  if (map.light(pos).value_or(0) >= kLightNeeded) map.set(pos, onion_id(stage + 1));
}

}  // namespace

void register_wild_onion(Engine& engine) {
  Map& map = engine.map;
  for (int stage = 1; stage <= kStages; ++stage) register_node(engine, onion_node(stage));

  ItemDef bulb = food_from(engine, kBulb);
  bulb.groups.set("not_in_creative_inventory", 1);
  bulb.on_place = [&engine](ItemStack& stack, Player& placer, const Pointed& pointed) {
    place_seed(engine, stack, placer, pointed, onion_id(1));
  };
  register_item(engine, bulb);

  ItemDef plant = item_from({"default:wild_onion_plant", "Wild Onion", "wild_onion.png"});
  plant.wield_image = plant.inventory_image;
  register_item(engine, plant);

  map.register_rule({.nodes = {"group:onion"},
                     .neighbours = {"group:soil"},
                     .interval = 50,
                     .chance = 3,
                     .action = [&map](NodePos pos, Node) { grow(map, pos); }});
}

}  // namespace hollowdeep
