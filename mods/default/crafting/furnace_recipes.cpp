/*
 * Fills the furnace side of the recipe table from two constexpr tables: what cooks into what, and
 * what burns for how long. register_furnace_recipes hands both to add_recipes, where the row type
 * picks the overload, so a new row needs no further code. Names that start with "group:" stand for
 * an item group instead of one id.
 */
#include "mods/default/crafting/crafting.h"
#include "mods/default/crafting/recipe_rows.h"

namespace hollowdeep {
namespace {

// The output comes first, then the input, then the seconds; a row without a third value takes
// Recipes::kDefaultCookTime. So default:dirt becomes default:dirt_dry in 3 seconds.
constexpr CookingRow kCooking[] = {
    {"default:glass", "group:sand"},
    {"default:glass", "vessels:glass_fragments"},
    {"default:stone", "default:cobble"},
    {"default:copper_ingot", "default:copper_lump"},
    {"default:iron_ingot", "default:iron_lump"},
    {"default:iron_ingot", "vessels:steel_bottle"},
    {"default:gold_ingot", "default:gold_lump"},
    {"default:clay_brick", "default:clay_lump"},
    {"default:charcoal", "group:tree"},
    {"default:steak", "default:beef_raw"},
    {"default:chicken_cooked", "default:chicken_raw"},
    {"default:fish_cooked", "default:fish_raw"},
    {"default:porkchop_cooked", "default:porkchop_raw"},
    {"default:dirt_dry", "default:dirt", 3},
    {"default:banana_bread", "default:banana_dough", 14},
    {"default:mushroom_soup_cooked", "default:mushroom_soup", 10},
    {"default:palm_wax", "default:palmleaves", 10},
    {"ghosts:ectoplasm 2", "ghosts:ghostly_block", 3},
    {"fishing:fish_cooked", "fishing:fish_raw", 2},
    {"fishing:shark_fish_cooked", "fishing:shark", 2},
    {"fishing:pike_fish_cooked", "fishing:pike", 2},
    {"farming:potato_baked", "farming:potato"},
    {"farming:bread", "farming:dough"},
};

// Here the input comes first, as fuel has no output. Seconds may be fractions, and a third value
// names what stays behind: zubucket:lava burns for 60 seconds and leaves zubucket:bucket.
constexpr FuelRow kFuels[] = {
    {"default:coal", 40},
    {"default:charcoal", 30},
    {"group:tree", 30},
    {"default:bookshelf", 30},
    {"default:chest", 30},
    {"group:wood", 7},
    {"group:stick", 5},
    {"default:ladder", 5},
    {"default:sign_wall", 10},
    {"zupanes:wooden_0", 15},
    {"default:torch", 4},
    {"default:apple", 3},
    {"default:cactus", 15},
    {"group:leaves", 1},
    {"default:leaves_purple", 1.5},
    {"default:sugar_cane", 1},
    {"default:grasses_common_1", 2},
    {"default:sapling", 10},
    {"default:saplings_jungle", 10},
    {"default:saplings_purple", 12.5},
    {"default:liquid_lava_source", 60},
    {"zubucket:lava", 60, "zubucket:bucket"},
    {"ghosts:ghostly_block", 1},
};

}  // namespace

void register_furnace_recipes(Recipes& recipes) {
  add_recipes(recipes, kCooking);
  add_recipes(recipes, kFuels);
}

}  // namespace hollowdeep
