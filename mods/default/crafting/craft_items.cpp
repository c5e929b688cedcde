/*
 * Lists the simple items and foods as two constant tables and hands each to its own registration
 * function. A row holds an id, a displayed name and a texture, and an item row may add groups. The
 * tables are kept apart because foods get an eating action on top, which the plain items do not.
 * The array lengths follow from the rows, so adding an entry needs no other change here.
 */
#include "mods/default/crafting/crafting.h"
#include "mods/default/crafting/item_rows.h"

namespace hollowdeep {
namespace {

// The id is what other code compares, as the craft hooks do with flour and dough, so it must be
// unique and stay stable, while the displayed name is free to differ: default:brown_mushroom is
// shown as "Broshroom". Groups let several ids count as one kind. Coal and charcoal share "coal"
// with the ratings 2 and 1, the stick and the derzhalo share "stick", and of the ingots only iron
// and silver carry "metal_ingot". Adding or removing a group therefore changes what matches
// wherever that group is asked for.
constexpr ItemRow kItems[] = {
    {"default:crystal_ingot", "Crystal Ingot", "items_crystal_ingot.png"},
    {"default:crystal_shard", "Ice Crystal", "items_crystal_shard.png"},
    {"default:salt", "Salt", "items_salt.png"},
    {"default:flint", "Flint", "items_flint.png"},
    {"default:d_key", "Key", "items_d_key.png"},
    {"default:sugar", "Sugar", "items_sugar.png"},
    {"default:paper", "Paper", "items_paper.png"},
    {"default:book", "Book", "items_book.png"},
    {"default:uys_crystal_fragment", "UYS Crystal Fragment", "items_uys_crystal_fragment.png"},
    {"default:uys_crystal", "UYS Crystal", "items_uys_crystal.png"},
    {"default:diamond", "Diamond", "items_diamond.png"},
    {"default:clay_lump", "Clay Lump", "items_clay_lump.png"},
    {"default:iron_lump", "Iron Lump", "items_iron_lump.png"},
    {"default:iron_ingot", "Iron Ingot", "items_iron_ingot.png", {{"metal_ingot", 1}}},
    {"default:tin_lump", "Tin Lump", "items_tin_lump.png"},
    {"default:tin_ingot", "Tin Ingot", "items_tin_ingot.png"},
    {"default:copper_lump", "Copper Lump", "items_copper_lump.png"},
    {"default:copper_ingot", "Copper Ingot", "items_copper_ingot.png"},
    {"default:bronze_ingot", "Bronze Ingot", "items_bronze_ingot.png"},
    {"default:gold_nugget", "Gold Nugget", "items_gold_nugget.png"},
    {"default:gold_lump", "Gold Lump", "items_gold_lump.png"},
    {"default:gold_ingot", "Gold Ingot", "items_gold_ingot.png"},
    {"default:silver_lump", "Silver Lump", "items_silver_lump.png"},
    {"default:silver_ingot", "Silver Ingot", "items_silver_ingot.png", {{"metal_ingot", 1}}},
    {"default:mythril_lump", "Mythril Lump", "items_mythril_lump.png"},
    {"default:mythril_ingot", "Mythril Ingot", "items_mythril_ingot.png"},
    {"default:clay_brick", "Brick", "items_clay_brick.png"},
    {"default:obsidian_shard", "Obsidian Shard", "items_obsidian_shard.png"},
    {"default:egg", "Egg", "items_egg.png"},
    {"default:brown_mushroom", "Broshroom", "items_shrooms_brown.png"},
    {"default:stick", "Stick", "items_stick.png", {{"stick", 1}}},
    {"default:derzhalo1", "Newb's derzhalo", "items_stick.png", {{"stick", 1}, {"derzhalo", 1}}},
    {"default:coal", "Coal", "items_coal.png", {{"coal", 2}}},
    {"default:charcoal", "Charcoal", "items_charcoal.png", {{"coal", 1}}},
    {"default:horse_armor", "A Common Horse Armor", "trans.png", {{"not_in_creative_inventory", 1}}},
    {"default:leather", "Leather", "items_leather.png"},
    {"default:white_bone", "Bone", "items_white_bone.png"},
    {"default:saddle", "Saddle", "items_saddle.png"},
    {"default:fireball", "Fireball", "items_fireball.png"},
    {"default:fd", "Fireworks dust?", "items_fireworks_dust.png"},
};

// Each heals 1 HP, unless the hunger unit knows it and gives it an eat action of its own.
constexpr FoodRow kFoods[] = {
    {"default:apple_item", "Apple", "items_food_apples_common.png"},
    {"default:apple_gold", "Golden Apple", "items_food_apples_golden.png"},
    {"default:apple_gold2", "Golden Apple", "items_food_apples_golden.png"},
    {"default:milk", "A bucket of milk", "items_buckets_milk.png"},
    {"default:beef_raw", "Beef", "items_food_beef_raw.png"},
    {"default:steak", "Steak", "items_food_steak.png"},
    {"default:chicken_raw", "Chicken", "items_food_chicken_raw.png"},
    {"default:chicken_cooked", "Cooked chicken", "items_food_chicken_cooked.png"},
    {"default:antimatter", "Wormhole flesh", "items_food_antimatter.png"},
    {"default:fish_raw", "Fish", "items_food_fish_raw.png"},
    {"default:fish_cooked", "Cooked fish", "items_food_fish_cooked.png"},
    {"default:porkchop_raw", "Porkchop", "items_food_porkchop_raw.png"},
    {"default:porkchop_cooked", "Cooked porkchop", "items_food_porkchop_cooked.png"},
    {"default:mushroom_stew", "Mushrom stew", "items_food_mushroom_stew.png"},
    {"default:rotten_flesh", "Rotten flesh", "items_food_rotten_flesh.png"},
};

}  // namespace

void register_craft_items(Engine& engine) {
  register_items(engine, kItems);
  // An entry belongs in one table only, since listing an id in both would register it twice. The
  // two golden apples look alike to players but are separate items, told apart by id alone, and as
  // such they do not stack together.
  register_foods(engine, kFoods);
}

}  // namespace hollowdeep
