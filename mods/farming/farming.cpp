/*
 * Registers the farming items, foods, gourds and fertilizer, then hands over to the soil and crop
 * code. Each group goes from a constant table or row to the engine through a helper, and the
 * definitions that need more than a row holds are changed before they are registered. Fertilizer
 * has one worker behind both mouse buttons; its result tells the place button whether the click is
 * used up. The callbacks hold the engine by reference, so it has to outlive them.
 */
#include "mods/farming/farming.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/default/plants/sapling_growth.h"
#include "mods/default/plants/saplings.h"
#include "mods/farming/fields.h"

namespace hollowdeep::farming {
namespace {

constexpr ItemRow kItems[] = {
    {"farming:seed_wheat", "Wheat Seeds", "farming_seed_wheat.png"},
    {"farming:seed_cotton", "Cotton Seeds", "farming_seed_cotton.png"},
    {"farming:seed_melon", "Melon Seeds", "farming_seed_melon.png"},
    {"farming:wheat", "Wheat", "farming_wheat.png"},
    {"farming:flour", "Flour", "farming_flour.png"},
    {"farming:dough", "Dough", "farming_dough.png"},
    {"farming:string", "String", "farming_string.png", {{"string", 1}}},
};

constexpr FoodRow kFoods[] = {
    {"farming:bread", "Bread", "farming_bread.png", 5},
    {"farming:carrot", "Carrot", "farming_carrot.png", 4},
    {"farming:gold_carrot", "Golden Carrot", "farming_gold_carrot.png", 6},
    {"farming:potato", "Potato", "farming_potato.png", 1},
    {"farming:potato_baked", "Baked Potato", "farming_potato_baked.png", 2},
    {"farming:melon_slice", "Melon Slice", "farming_melon_slice.png", 2},
    {"farming:pumpkin_pie", "Pumpkin Pie", "farming_pumpkin_pie.png", 8},
};

constexpr NodeRow kGourds[] = {
    {"farming:melon", "Melon", {"farming_melon.png"}, choppy(6000), 1, {}, "farming:melon_slice 9"},
    {"farming:pumpkin", "Pumpkin", {"farming_pumpkin.png"}, choppy(6000), 1, {{"helmet", 1}}},
};
// Kept apart from the gourd table because its light is set on the finished definition before it is
// registered.
constexpr NodeRow kLantern{"farming:jack_o_lantern", "Jack o'Lantern", {"farming_jack_o_lantern.png"}, choppy(6000), 1,
                           {{"helmet", 1}}};

void register_gourds(Engine& engine) {
  register_nodes(engine, kGourds, node_sound_wood_defaults());
  NodeDef lantern = node_from(kLantern, node_sound_wood_defaults());
  lantern.light_source = max_light_level - 1;
  register_node(engine, lantern);

  // A Gardener hoe takes these blocks for ripe plants, and replants them under their id and "_1".
  engine.actions.register_alias("farming:melon_1", "farming:melon_plant_1");
  engine.actions.register_alias("farming:pumpkin_1", "farming:pumpkin_plant_1");
  // The lantern shares the pumpkin's first stage: replanting "farming:jack_o_lantern" asks for
  // "farming:jack_o_lantern_1", which becomes "farming:pumpkin_plant_1".
  engine.actions.register_alias("farming:jack_o_lantern_1", "farming:pumpkin_plant_1");
}

// Fertiliser feeds unripe crops and saplings. True where it took the click: the plant grew, or the user may not
// change it.
bool fertilize(Engine& engine, ItemStack& stack, Player& user, const Pointed& pointed) {
  if (!pointed.is_node()) return false;
  const NodePos plant = pointed.under;
  const Groups& groups = engine.map.def(plant).groups;
  if (!groups["growing"] && !groups["sapling"]) return false;
  // True without any growth: a false here would make on_place go on to place the item at a spot
  // the user may not change.
  if (!engine.actions.may_alter(user, plant)) return true;

  // The sapling is tried only if no crop grew, so one click never does both.
  const bool grew = grow_crop(engine.map, plant) || grow_sapling(engine, plant);
  // A click that grows nothing costs no fertilizer.
  if (grew) stack.take();
  return grew;
}

void register_fertilizer(Engine& engine) {
  ItemDef def = item_from({"farming:fertilizer", "Fertilizer", "farming_fertilizer.png"});
  def.on_use = [&engine](ItemStack& stack, Player& user, const Pointed& pointed) {
    fertilize(engine, stack, user, pointed);
  };
  // Falls back to ordinary placing if the click hit no plant, or a plant that did not grow, such
  // as a crop off tilled soil.
  def.on_place = [&engine](ItemStack& stack, Player& user, const Pointed& pointed) {
    if (!fertilize(engine, stack, user, pointed)) engine.actions.place_item(stack, user, pointed);
  };
  register_item(engine, def);
}

}  // namespace

// Crops come last because they are sown from items registered above.
Farming::Farming(Engine& engine, Default&) {
  register_items(engine, kItems);
  register_foods(engine, kFoods);
  register_gourds(engine);
  register_fertilizer(engine);
  register_soil(engine);
  register_crops(engine);
}

// The growth is tied to the node by its id alone, so both calls must use the same row.
void register_sapling(Engine& engine, const ItemRow& sapling, std::vector<std::string> soils,
                      std::string_view structure) {
  register_node(engine, sapling_from(sapling));
  register_sapling_growth(engine, std::string(sapling.id), std::move(soils), structure);
}

}  // namespace hollowdeep::farming
