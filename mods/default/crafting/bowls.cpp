/*
 * Lets a wooden bowl scoop up, pour out and drink water. Scooping and pouring move one level
 * between the world and the bowl and swap the held item between its empty and full form; a refused
 * action returns before either changes. Drinking uses up the bowl.
 */
#include "mods/default/crafting/crafting.h"
#include "mods/default/crafting/item_rows.h"
#include "mods/default/default.h"

namespace hollowdeep {
namespace {

constexpr ItemRow kEmptyBowl{"default:bowl", "Wooden Bowl", "items_bowl.png"};
constexpr ItemRow kFullBowl{"default:bowl_with_water", "Wooden Bowl with Water", "items_bowl_water.png"};

// A bowl holds one level of flowing water, and this many make a source.
constexpr int kSourceLevel = 8;

// Both tests are needed: the name rules out other liquids, and the liquid type rules out solid
// nodes that merely have "water" in their name.
bool is_water(const NodeDef& def) { return def.liquid.type != Liquid::Type::none && contains(def.name, "water"); }

void set_water(Map& map, NodePos pos, int level) {
  Node water =
      map.items().node(level >= kSourceLevel ? "default:liquid_water_source" : "default:liquid_water_flowing", level);
  // Read before map.set() overwrites the node, so that the water keeps the param1 of what stood
  // there.
  water.param1 = map.get(pos).param1;
  map.set(pos, water);
}

void scoop(Engine& engine, ItemStack& bowl, Player& scooper, const Pointed& pointed) {
  Map& map = engine.map;
  if (!pointed.is_node() || !is_water(map.def(pointed.under))) return;
  if (!engine.actions.may_alter(scooper, pointed.under)) return;

  // Level 5 becomes 4, and 0 stays 0. The upper bound of 7 means that what is left is always
  // flowing water, never a source.
  set_water(map, pointed.under, std::clamp(map.get(pointed.under).param2 - 1, 0, kSourceLevel - 1));
  bowl = kFullBowl.id;
}

void pour(Engine& engine, ItemStack& bowl, Player& pourer, const Pointed& pointed) {
  Map& map = engine.map;
  if (pointed.is_node()) {
    const NodePos target = map.get(pointed.under).id == kAir ? pointed.above : pointed.under;
    if (!map.def(target).buildable_to || !engine.actions.may_place(pourer, target)) return;
    // Pouring onto level 7 gives 8, which set_water() turns into a source.
    set_water(map, target, map.get(target).param2 + 1);
  }
  // Also reached when no node is pointed at: the bowl is then emptied and no water is placed.
  bowl = kEmptyBowl.id;
}

// Water only adds to the saturation, and the bowl goes with it.
void drink(Default& default_, ItemStack& bowl, const Player& drinker) {
  const double* level = default_.food_level.find(drinker);
  double* saturation = default_.food_saturation.find(drinker);
  // Nothing is used up if the player has no food values or a full food level.
  if (!level || !saturation || *level >= default_.max_drumsticks) return;

  // The gain is capped by the food level: with a level of 6, a saturation of 5.5 becomes 6, not
  // 6.5.
  bowl.take();
  *saturation = std::min(*saturation + 1, *level);
}

ItemDef bowl_from(const ItemRow& row) {
  ItemDef def = item_from(row);
  // scoop() and pour() overwrite the whole stack with a single bowl, so a larger stack would lose
  // the rest.
  def.stack_max = 1;
  def.liquids_pointable = true;
  return def;
}

}  // namespace

void register_bowls(Default& default_) {
  ItemDef empty = bowl_from(kEmptyBowl);
  // std::ref makes the handler refer to the engine; without it, bind_front would try to store a
  // copy.
  empty.on_place = std::bind_front(scoop, std::ref(default_.engine));
  register_item(default_.engine, empty);

  ItemDef full = bowl_from(kFullBowl);
  full.on_place = std::bind_front(pour, std::ref(default_.engine));
  full.on_use = [&default_](ItemStack& bowl, Player& user, const Pointed&) { drink(default_, bowl, user); };
  register_item(default_.engine, full);
}

}  // namespace hollowdeep
