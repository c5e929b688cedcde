/*
 * Defines the fruits that hang or stand in the world, the candle, and the foods and ingredients
 * made around them. Constant rows hold the plain data, small functions turn them into node
 * definitions and add what a row cannot express, and register_fruits hands everything to the
 * engine.
 */
#include "engine/server/engine.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/plants/plants.h"

namespace hollowdeep {
namespace {

// Fruits share the leaf decay groups and differ only in how well they burn.
constexpr GroupList hanging(int flammable) {
  return {{"flammable", flammable}, {"leafdecay", 3}, {"leafdecay_drop", 1}};
}

// clang-format off
constexpr NodeRow kApple{
    "default:apple", "Apple (Block)", {"items_food_apples_common.png"},
    cutty(2000), 0, hanging(2), "default:apple_item"};
constexpr NodeRow kGoldenApple{
    "default:golden_apple", "Golden Apple (Block)", {"items_food_apples_golden.png"},
    cracky(5000 + wood_id), 0, hanging(2), "default:apple_gold"};
constexpr NodeRow kBanana{"default:banana", "Banana", {"items_food_banana.png"}, cutty(2000), 0, hanging(2)};
// Drops four slices, which are the food; the whole coconut has no use of its own here.
constexpr NodeRow kCoconut{
    "default:coconut", "Coconut", {"items_cocoa.png"},
    choppy(20000 + wood_id), 0, hanging(1), "default:coconut_slice 4"};
// clang-format on
constexpr NodeRow kCandle{"default:candle", "Candle", {"candle.png"}, diggy(2000), 0, {{"attached_node", 1}}};

constexpr ItemRow kIngredients[] = {
    {"default:banana_dough", "Banana Dough", "banana_dough.png"},
    {"default:palm_wax", "Palm Wax", "palm_wax.png"},
};

constexpr FoodRow kFoods[] = {
    {"default:pine_nuts", "Pine Nuts", "pine_nuts.png", 1},
    {"default:banana_bread", "Banana Loaf", "banana_bread.png", 6},
    {"default:coconut_slice", "Coconut Slice", "arborix_coconut_slice.png", 1},
    {"default:mushroom_soup", "Mushroom Soup", "mushroom_soup.png", 2},
    {"default:mushroom_soup_cooked", "Mushroom Soup Cooked", "mushroom_soup_cooked.png", 3},
};
constexpr FoodRow kCactusPulp{"default:bucket_cactus", "Bucket of Cactus Pulp", "items_buckets_cactus.png", 2,
                              "zubucket:bucket"};

// Base for both apples and the banana. The coconut goes straight through plant_from and so keeps
// the selection box it gets there.
NodeDef small_fruit(const NodeRow& row) {
  NodeDef def = plant_from(row, node_sound_leaves_defaults());
  def.selection_box = standing_box(0.4, 0.5);
  return def;
}

NodeDef apple() {
  NodeDef def = small_fruit(kApple);
  def.visual_scale = 0.8;
  def.sunlight_propagates = true;
  def.is_ground_content = false;
  return def;
}

// Takes the engine because the banana is eaten as the node itself, which needs an on_use action;
// the apples drop a separate item instead.
NodeDef banana(Engine& engine) {
  NodeDef def = small_fruit(kBanana);
  def.drawtype = Drawtype::torchlike;
  def.wield_image = def.inventory_image;
  def.on_use = engine.actions.item_eat(2, "");
  return def;
}

NodeDef candle() {
  NodeDef def = plant_from(kCandle, node_sound_defaults());
  // The tile is an animation, so the inventory gets a still picture.
  def.inventory_image = "candle_static.png";
  def.tiles.front().animation = Tile::Animation{32, 32, 1};
  def.sunlight_propagates = true;
  def.light_source = max_light_level - 3;
  def.selection_box = standing_box(0.3, 0.7);
  return def;
}

}  // namespace

void register_fruits(Engine& engine) {
  register_node(engine, apple());
  register_node(engine, small_fruit(kGoldenApple));
  register_node(engine, banana(engine));
  register_node(engine, plant_from(kCoconut, node_sound_wood_defaults()));
  register_node(engine, candle());

  register_items(engine, kIngredients);
  register_foods(engine, kFoods);

  // Kept out of kFoods because its stack size is changed between building and registering it.
  ItemDef pulp = food_from(engine, kCactusPulp);
  pulp.stack_max = 1;
  register_item(engine, pulp);
}

}  // namespace hollowdeep
