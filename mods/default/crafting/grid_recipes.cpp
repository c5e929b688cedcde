/*
 * Holds the crafting grid recipes as constexpr tables and adds them to the recipe table, the
 * shapeless ones first. A shaped row joins a pattern to keys that say what its letters stand for,
 * and add_recipe expands the two into a grid of ingredients. Some rows undo or feed others, so
 * weigh a changed count against the other tables.
 */
#include "mods/default/crafting/crafting.h"
#include "mods/default/crafting/recipe_rows.h"

namespace hollowdeep {
namespace {

// An ingredient is listed once for each item it takes: default:bronze_ingot needs one tin and
// three copper ingots. The metal block rows undo the kFullGrid rows of kBlocks, nine ingots in and
// nine out, so a change to one side alone would create or destroy metal.
constexpr ShapelessRow kShapeless[] = {
    {"default:gold_nugget 9", {"default:gold_ingot"}},
    {"default:bronze_ingot",
     {"default:tin_ingot", "default:copper_ingot", "default:copper_ingot", "default:copper_ingot"}},
    {"default:copper_ingot 9", {"default:copperblock"}},
    {"default:bronze_ingot 9", {"default:bronzeblock"}},
    {"default:gold_ingot 9", {"default:goldblock"}},
    {"default:diamond 9", {"default:diamondblock"}},
    {"default:iron_ingot 9", {"default:ironblock"}},
    {"default:uys_crystal 9", {"default:uys"}},
    {"default:uys_crystal_fragment 9", {"default:uys_crystal"}},
    {"default:sand 4", {"default:sandstone"}},
    {"default:clay_brick 4", {"default:brick"}},
    {"default:sugar", {"default:sugar_cane"}},
    {"default:snow 9", {"default:snowblock"}},
    {"default:obsidian_shard 9", {"default:obsidian"}},
    {"zuwool:black_dye 2", {"default:charcoal"}},
    {"default:red_mushroom 4", {"default:mushroom"}},
    {"default:bucket_cactus", {"zubucket:bucket", "default:cactus"}},
    {"default:banana_dough", {"farming:flour", "default:banana"}},
    {"vessels:glass_fragments", {"vessels:glass_bottle", "vessels:glass_bottle"}},
    {"vessels:glass_fragments", {"vessels:drinking_glass", "vessels:drinking_glass"}},
    {"farming:seed_wheat", {"farming:wheat"}},
    {"farming:flour", {"farming:wheat", "farming:wheat"}},
    {"farming:seed_melon", {"farming:melon_slice"}},
    {"farming:pumpkin_pie", {"default:sugar", "default:egg", "farming:pumpkin"}},
    {"farming:dough", {"farming:flour", "zubucket:water"}, {"zubucket:water", "zubucket:bucket"}},
};

// Keys that several rows share. kStick and kAnyStick both claim 'S', and the lookup takes the
// first key that fits, so a row can use only one of them. A row may also give a letter its own
// meaning, as default:shelf does with 'S' for a slab.
constexpr ShapedRow::Key kWood{'W', "group:wood"};
constexpr ShapedRow::Key kStick{'S', "default:stick"};
constexpr ShapedRow::Key kAnyStick{'S', "group:stick"};
constexpr ShapedRow::Key kIron{'I', "default:iron_ingot"};
constexpr ShapedRow::Key kMetal{'M', "group:metal_ingot"};
constexpr ShapedRow::Key kCobble{'C', "default:cobble"};
constexpr ShapedRow::Key kDust{'D', "gstone:dust"};
constexpr ShapedRow::Key kAnyString{'T', "group:string"};

// The shared patterns are drawn with M, and kFilledRing has O in the middle, so the keys must use
// those letters or add_recipe throws. For sponge:sponge that gives eight default:leaves_common
// around one default:uys_crystal.
constexpr ShapedRow kBlocks[] = {
    {"default:sandstone", kSquare, {{'M', "group:sand"}}},
    {"default:clay", kSquare, {{'M', "default:clay_lump"}}},
    {"default:brick", kSquare, {{'M', "default:clay_brick"}}},
    {"default:stonebrick_smooth 4", kSquare, {{'M', "default:stone"}}},
    {"default:desert_stonebrick_smooth", kSquare, {{'M', "default:desert_stone"}}},
    {"default:snowblock", kSquare, {{'M', "default:snow"}}},
    {"default:snowblock", kFullGrid, {{'M', "default:snow"}}},
    {"default:snow_brick", kSquare, {{'M', "default:snowblock"}}},
    {"default:ironblock", kFullGrid, {{'M', "default:iron_ingot"}}},
    {"default:copperblock", kFullGrid, {{'M', "default:copper_ingot"}}},
    {"default:goldblock", kFullGrid, {{'M', "default:gold_ingot"}}},
    {"default:bronzeblock", kFullGrid, {{'M', "default:bronze_ingot"}}},
    {"default:diamondblock", kFullGrid, {{'M', "default:diamond"}}},
    {"default:uys", kFullGrid, {{'M', "default:uys_crystal"}}},
    {"zuwool:white_wool", kSquare, {{'M', "group:string"}}},
    {"nether:magnesium", kSquare, {{'M', "nether:magnesium_dust"}}},
    {"quartz:block 4", kSquare, {{'M', "quartz:quartz_crystal"}}},
    {"quartz:pillar 2", "X/X", {{'X', "quartz:block"}}},
    {"ghosts:ghostly_block", kSquare, {{'M', "ghosts:ectoplasm"}}},
    {"sponge:sponge", kFilledRing, {{'M', "default:leaves_common"}, {'O', "default:uys_crystal"}}},
    {"sponge:iron_sponge", kFilledRing, {{'M', "default:iron_ingot"}, {'O', "sponge:sponge"}}},
    {"tnt:tnt", "SFS/FSF/SFS", {{'S', "group:sand"}, {'F', "default:fd"}}},
};

// default:chest, default:chest_locked and default:shared_chest share a ring of eight wood and
// differ only in the centre cell: empty, metal or dust. With the same centre, two of them would
// ask for the same grid.
constexpr ShapedRow kFurniture[] = {
    {"default:torch 4", "C/S", {{'C', "group:coal"}, kStick}},
    {"default:candle 6", "T/W/W", {{'T', "farming:string"}, {'W', "default:palm_wax"}}},
    {"default:workbench", "WW/WW", {kWood}},
    {"default:sign_wall 2", "WWW/WWW/.S.", {kWood, kStick}},
    {"default:ladder 2", "S.S/SSS/S.S", {kStick}},
    {"default:bookshelf", "WWW/BBB/WWW", {kWood, {'B', "default:book"}}},
    {"default:shelf", "WWW/SSS/WWW", {kWood, {'S', "zustairs:wooden_slab"}}},
    {"default:chest", "WWW/W.W/WWW", {kWood}},
    {"default:chest_locked", "WWW/WMW/WWW", {kWood, kMetal}},
    {"default:shared_chest", "WWW/WDW/WWW", {kWood, kDust}},
    {"default:wormhole_chest", kFilledRing, {{'M', "default:obsidian"}, {'O', "default:antimatter"}}},
    {"default:furnace", kRing, {{'M', "group:stone"}}},
    {"default:desert_furnace", "DDD/D.S/DDD", {{'D', "group:desert_stone"}, {'S', "group:stone"}}},
    {"default:beacon_off", "GGG/MTM/.M.", {{'G', "group:glass"}, kMetal, {'T', "default:torch"}}},
    {"default:enchantment_table",
     "EBE/DOD/OOO",
     {{'E', "ghosts:ectoplasm"}, {'B', "default:book"}, {'D', "default:diamond"}, {'O', "default:obsidian"}}},
    {"ghosts:reincarnator", kRing, {{'M', "ghosts:ghostly_block"}}},
};

constexpr ShapedRow kMaterials[] = {
    {"default:stick 4", "W/W", {kWood}},
    {"default:gold_ingot", kFullGrid, {{'M', "default:gold_nugget"}}},
    {"default:paper 3", "SSS", {{'S', "default:sugar_cane"}}},
    {"default:book", "X/X/X", {{'X', "default:paper"}}},
    {"default:crystal_ingot", "FS", {{'F', "default:uys_crystal_fragment"}, {'S', "default:crystal_shard"}}},
    {"quartz:quartz_crystal_piece 3", "X", {{'X', "quartz:quartz_crystal"}}},
    {"farming:fertilizer", "X", {{'X', "default:white_bone"}}},
};

// The counts match the ways back: five glass make ten bottles, two bottles make one
// vessels:glass_fragments, and the furnace turns that into one glass again. Seven glass for 14
// drinking glasses and five ingots for five steel bottles balance likewise, so a higher output
// here would yield free material.
constexpr ShapedRow kVessels[] = {
    {"default:bowl", "W.W/.W.", {kWood}},
    {"zubucket:bucket", "M.M/.M.", {kMetal}},
    {"vessels:glass_bottle 10", "G.G/G.G/.G.", {{'G', "default:glass"}}},
    {"vessels:drinking_glass 14", "G.G/G.G/GGG", {{'G', "default:glass"}}},
    {"vessels:steel_bottle 5", "I.I/I.I/.I.", {kIron}},
};

// The leftover of the cake applies to each cell that holds milk: three default:milk go in and
// three zubucket:bucket stay behind. Mushroom soup names no leftover, so its bowl is used up.
constexpr ShapedRow kFoods[] = {
    {"default:apple_gold", kFilledRing, {{'M', "default:gold_nugget"}, {'O', "default:apple"}}},
    {"default:apple_gold2", kFilledRing, {{'M', "default:goldblock"}, {'O', "default:apple"}}},
    {"default:mushroom_soup", "R/R/B", {{'R', "default:red_mushroom"}, {'B', "default:bowl"}}},
    {"farming:gold_carrot", kFilledRing, {{'M', "default:gold_nugget"}, {'O', "farming:carrot"}}},
    {"farming:melon", kFullGrid, {{'M', "farming:melon_slice"}}},
    {"cake:cake_full",
     "MMM/SES/WWW",
     {{'M', "default:milk"}, {'S', "default:sugar"}, {'E', "default:egg"}, {'W', "farming:wheat"}},
     {"default:milk", "zubucket:bucket"}},
};

// grid_of adds no mirror images, so zutools:flint_and_steel has a row for either diagonal.
// throwing:bow_wood brings its own 'W' because kWood would accept the whole of group:wood, not
// just default:wood.
constexpr ShapedRow kGear[] = {
    {"zutools:shears", ".M/M.", {kMetal}},
    {"zutools:flint_and_steel", "F./.M", {{'F', "default:flint"}, kMetal}},
    {"zutools:flint_and_steel", ".F/M.", {{'F', "default:flint"}, kMetal}},
    {"throwing:arrow 16", "SSI", {kStick, kIron}},
    {"throwing:bow_wood", "TW./T.W/TW.", {kAnyString, {'W', "default:wood"}}},
    {"throwing:bow_stone", "TC./T.C/TC.", {kAnyString, kCobble}},
    {"throwing:bow_steel", "TI./T.I/TI.", {kAnyString, kIron}},
    {"fishing:pole", "..S/.ST/S.T", {kStick, {'T', "farming:string"}}},
    {"jetpack:jet",
     "RAR/RBR/D.D",
     {{'R', "ampforge:refined_iron_ingot"}, {'A', "ampforge:advanced_circuit"}, {'B', "ampforge:batbox"}, kDust}},
};

// A key holds for its own row only: 'C' is copper in one row and coal in another, and 'S' is
// default:stick for default:rail but group:stick for the rails of carts.
constexpr ShapedRow kTransport[] = {
    {"default:rail 16", "I.I/ISI/I.I", {kIron, kStick}},
    {"carts:copperrail 12", "CSC/CSC/CSC", {{'C', "default:copper_ingot"}, kAnyStick}},
    {"carts:powerrail 6", "IDI/ISI/IDI", {kIron, kDust, kAnyStick}},
    {"carts:brakerail 6", "ICI/ISI/ICI", {kIron, {'C', "default:coal"}, kAnyStick}},
    {"boats:boat", "W.W/WWW", {kWood}},
};

// The dots keep the shape: gstone:lamp is a 3 by 3 grid with empty corners, dust on the four sides
// and nether:magnesium in the centre.
constexpr ShapedRow kCircuits[] = {
    {"gstone:torch_on", "D/S", {kDust, kAnyStick}},
    {"gstone:lever_off", "S/C", {kAnyStick, kCobble}},
    {"gstone:piston_off", "WWW/CDC/CMC", {kWood, kCobble, kDust, kMetal}},
    {"gstone:piston_off_sticky", "M/P", {{'M', "default:mushroom_pore"}, {'P', "gstone:piston_off"}}},
    {"gstone:lamp", ".D./DMD/.D.", {kDust, {'M', "nether:magnesium"}}},
};

}  // namespace

// The element type of a table picks the add_recipes overload: ShapelessRow for the first,
// ShapedRow for the rest. A new table takes effect only once it has a call here.
void register_grid_recipes(Recipes& recipes) {
  add_recipes(recipes, kShapeless);
  add_recipes(recipes, kBlocks);
  add_recipes(recipes, kFurniture);
  add_recipes(recipes, kMaterials);
  add_recipes(recipes, kVessels);
  add_recipes(recipes, kFoods);
  add_recipes(recipes, kGear);
  add_recipes(recipes, kTransport);
  add_recipes(recipes, kCircuits);
}

}  // namespace hollowdeep
