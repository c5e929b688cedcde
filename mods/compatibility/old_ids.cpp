/*
 * Holds the fixed tables of old ids and hands them to the engine as aliases. The tables are split
 * by kind: names that the map generator asks for, names without a prefix, prefixed ids that were
 * renamed, and the ids of mese. They work together, since an entry in one table often leads to an
 * id that another table renames again. A lookup therefore depends on the engine following aliases
 * from one to the next, and a change to one entry can redirect ids that are listed elsewhere.
 */
#include "mods/compatibility/old_ids.h"

#include "engine/server/actions.h"

namespace hollowdeep::compatibility {
namespace {

// A target may be an old id itself. Some chains end at an item that the game no longer has, which then loads as an
// item without a definition. An old id that is registered again, as the wall sign's is, keeps its own meaning.
struct Alias {
  // The order matters and the compiler can't check it, as both members have the same type: first
  // the id that may still be asked for, then the one that stands for it. Both are views of string
  // literals, which live as long as the program.
  std::string_view old_id, target;
};

// Several of these targets are old ids that are renamed further down. mapgen_lava_source leads to
// default:lava_source and from there to default:liquid_lava_source, and mapgen_stone_with_iron
// leads through default:stone_with_iron to default:iron. Different generator names may share a
// node, as mapgen_tree and mapgen_pinetree do, or the two water sources.
constexpr Alias kGeneratorNodes[] = {
    {"mapgen_apple", "default:apple"},
    {"mapgen_clay", "default:clay"},
    {"mapgen_cobble", "default:cobble"},
    {"mapgen_desert_sand", "default:desert_sand"},
    {"mapgen_desert_stone", "default:desert_stone"},
    {"mapgen_dirt_with_grass", "default:dirt_with_grass"},
    {"mapgen_dirt_with_snow", "default:dirt_with_snow"},
    {"mapgen_dirt", "default:dirt"},
    {"mapgen_gravel", "default:gravel"},
    {"mapgen_ice", "default:ice"},
    {"mapgen_junglegrass", "default:junglegrass"},
    {"mapgen_jungleleaves", "default:jungleleaves"},
    {"mapgen_jungletree", "default:jungletree"},
    {"mapgen_lava_source", "default:lava_source"},
    {"mapgen_leaves", "default:leaves"},
    {"mapgen_mese", "default:mese"},
    {"mapgen_mossycobble", "default:mossycobble"},
    {"mapgen_pine_needles", "default:pineleaves"},
    {"mapgen_pinetree", "default:tree"},
    {"mapgen_river_water_source", "default:liquid_water_source"},
    {"mapgen_sand", "default:sand"},
    {"mapgen_snow", "default:snow"},
    {"mapgen_snowblock", "default:snowblock"},
    {"mapgen_stair_cobble", "stairs:stair_cobble"},
    {"mapgen_stone_with_coal", "default:stone_with_coal"},
    {"mapgen_stone_with_iron", "default:stone_with_iron"},
    {"mapgen_stone", "default:stone"},
    {"mapgen_tree", "default:tree"},
    {"mapgen_water_source", "default:liquid_water_source"},
};

// From before ids had a prefix. Each of these became "default:" and the same name.
// clang-format off
constexpr std::string_view kBareNames[] = {
    "apple", "book", "bookshelf", "brick", "cactus", "chest", "clay_brick", "clay", "cloud", "cobble",
    "dirt_with_grass_footsteps", "dirt_with_grass", "dirt_with_snow", "dirt", "furnace", "glass", "gravel",
    "junglegrass", "junglesapling", "jungletree", "ladder", "lava_flowing", "lava_source", "leaves", "mese",
    "mossycobble", "glimmerpaw_rainbow", "glimmerpaw", "paper", "papyrus", "rail", "sand", "sandstone", "sapling",
    "scorched_stuff", "sign_wall", "snow", "steel_ingot", "steelblock", "stone_with_coal", "stone_with_iron", "stone",
    "torch", "tree", "wood",
};
// clang-format on

constexpr Alias kRenamedBareNames[] = {
    {"bucket", "bucket:bucket_empty"},
    {"bucket_CO2", "bucket:bucket_CO2"},
    {"bucket_ignis", "bucket:bucket_ignis"},
    {"bucket_lava", "bucket:bucket_lava"},
    {"bucket_water", "bucket:bucket_water"},
    {"firestone", "firestone:firestone"},
    {"locked_chest", "default:chest_locked"},
    {"lump_of_clay", "default:clay_lump"},
    {"lump_of_coal", "default:coal_lump"},
    {"lump_of_iron", "default:iron_lump"},
    {"water_flowing", "default:liquid_water_flowing"},
    {"water_source", "default:liquid_water_source"},
    {"wooden_fence", "default:fence_wood"},
    {"MesePick", "default:pick_mese"},
    {"STAxe", "default:axe_stone"},
    {"SteelAxe", "default:axe_steel"},
    {"SteelPick", "default:pick_steel"},
    {"SteelShovel", "default:shovel_steel"},
    {"SteelSword", "default:sword_steel"},
    {"Stick", "default:stick"},
    {"STPick", "default:pick_stone"},
    {"STShovel", "default:shovel_stone"},
    {"STSword", "default:sword_stone"},
    {"TNT", "tnt:tnt"},
    {"WAxe", "default:axe_wood"},
    {"WPick", "default:pick_wood"},
    {"WShovel", "default:shovel_wood"},
    {"WSword", "default:sword_wood"},
};

// Entries may lead to other entries of this same table: ampforge:tin_block goes to
// default:tin_block and then to default:tinblock, and flowers:flower_rose goes through
// flowers:rose to flowers:red. Before an entry is removed or changed, its old id should be looked
// for among the targets, here and in the other tables. Some targets collect several ids, as
// default:trees_tropical does for the palm and banana trunks, so the way back from a new id to its
// old one is not unique. A new entry must not lead back to an id that already leads to it, or the
// chain would have no end.
constexpr Alias kRenamedIds[] = {
    {"ampforge:stone_with_tin", "default:mineral_tin"},
    {"ampforge:tin_block", "default:tin_block"},
    {"ampforge:tin_ingot", "default:tin_ingot"},
    {"ampforge:tin_lump", "default:tin_lump"},
    {"beds:bed_bottom", "beds:bed_bottom_white"},
    {"beds:bed_top", "beds:bed_top_white"},
    {"beds:bed", "beds:bed_bottom_white"},
    {"bloomkit:seaweed", "flowers:seaweed"},
    {"bucket:bucket_empty", "zubucket:bucket"},
    {"bucket:bucket_water", "zubucket:water"},
    {"bucket:bucket_lava", "zubucket:lava"},
    {"bucket:bucket_ignis", "zubucket:ignis_water"},
    {"bucket:bucket_CO2", "zubucket:co2"},
    {"cobweb:cobweb", "default:cobweb"},
    {"default:axe_steel", "default:axe_iron"},
    {"default:pick_steel", "default:pick_iron"},
    {"default:shovel_steel", "default:shovel_iron"},
    {"default:sword_steel", "default:sword_iron"},
    {"default:coal_lump", "default:coal"},
    {"default:fence_wood", "fences:fence"},
    {"default:mese_block", "default:mese"},
    {"default:papyrus", "default:sugar_cane"},
    {"default:sugar_cane_w", "default:sugar_cane"},
    {"default:sign_wall", "default:sign"},
    {"default:steel_ingot", "default:iron_ingot"},
    {"default:steelblock", "default:ironblock"},
    {"default:stone_with_gold", "default:gold"},
    {"default:stone_with_iron", "default:iron"},
    {"default:frost_tree", "default:trees_purple"},
    {"default:mushroom_trunk", "default:trees_mushroom"},
    {"default:yellow_trunk", "default:trees_everyellow"},
    {"default:palm_trunk", "default:trees_tropical"},
    {"default:banana_trunk", "default:trees_tropical"},
    {"default:frost_wood", "default:woods_purple"},
    {"default:yellow_wood", "default:woods_everyellow"},
    {"default:banana_wood", "default:woods_tropical"},
    {"default:palm_wood", "default:woods_tropical"},
    {"default:grass_1", "default:grasses_common_1"},
    {"default:grass_2", "default:grasses_common_2"},
    {"default:grass_3", "default:grasses_common_3"},
    {"default:grass_4", "default:grasses_common_4"},
    {"default:grass_5", "default:grasses_common_5"},
    {"default:green_dirt1", "default:dirt_with_grass"},
    {"default:water_flowing", "default:liquid_water_flowing"},
    {"default:water_source", "default:liquid_water_source"},
    {"default:redwater_flowing", "default:liquid_redwater_flowing"},
    {"default:redwater_source", "default:liquid_redwater_source"},
    {"default:lava_flowing", "default:liquid_lava_flowing"},
    {"default:lava_source", "default:liquid_lava_source"},
    {"default:leaves", "default:leaves_common"},
    {"default:jungleleaves", "default:leaves_jungle"},
    {"default:yellowleaves", "default:leaves_yellow"},
    {"default:frost_leaves", "default:leaves_purple"},
    {"default:pineleaves", "default:leaves_pine"},
    {"default:strawberry_bush", "farming:bread"},
    {"default:fence", "zupanes:wooden_0"},
    {"default:mineral_tin", "default:stone_with_tin"},
    {"default:tin_block", "default:tinblock"},
    {"diamonds:axe", "default:axe_diamond"},
    {"diamonds:pick", "default:pick_diamond"},
    {"diamonds:shovel", "default:shovel_diamond"},
    {"diamonds:sword", "default:sword_diamond"},
    {"diamonds:block", "default:diamondblock"},
    {"diamonds:diamond_in_ground", "default:stone_with_diamond"},
    {"diamonds:diamond", "default:diamond"},
    {"enchantment:enchantment_table", "default:enchantment_table"},
    {"enchantment:table", "default:enchantment_table"},
    {"flowers:flower_dandelion_white", "flowers:dandelion_white"},
    {"flowers:flower_dandelion_yellow", "flowers:dandelion_yellow"},
    {"flowers:flower_geranium", "flowers:geranium"},
    {"flowers:flower_rose", "flowers:rose"},
    {"flowers:flower_tulip", "flowers:tulip"},
    {"flowers:flower_viola", "flowers:viola"},
    {"flowers:dandelion_white", "flowers:white"},
    {"flowers:dandelion_yellow", "flowers:yellow"},
    {"flowers:geranium", "flowers:blue"},
    {"flowers:rose", "flowers:red"},
    {"ghosts:ghosttool_2000", "zutools:ghosttool_2000"},
    {"wool:dark_blue", "wool:blue"},
    {"wool:gold", "wool:yellow"},
};

// Mese is now the Unknown Yellow Stuff. Ores, portals and machines still ask for it by the old name.
constexpr Alias kMeseIds[] = {
    {"default:mese", "default:uys"},
    {"default:stone_with_mese", "default:stone_with_uys"},
    {"default:mese_crystal", "default:uys_crystal"},
    {"default:mese_crystal_fragment", "default:uys_crystal_fragment"},
    {"default:pick_mese", "zutools:pick_uys"},
    {"default:axe_mese", "zutools:axe_uys"},
    {"default:shovel_mese", "zutools:shovel_uys"},
    {"default:sword_mese", "zutools:sword_uys"},
    {"zutools:pick_mese", "zutools:pick_uys"},
    {"zutools:axe_mese", "zutools:axe_uys"},
    {"zutools:shovel_mese", "zutools:shovel_uys"},
    {"zutools:sword_mese", "zutools:sword_uys"},
};

// Taking a span lets tables of different lengths share this loop, as each array converts to one
// together with its size. The entries are registered in the order of the table. No old id is
// listed twice in the tables of this namespace, so no entry here competes with another.
void register_aliases(const Actions& actions, std::span<const Alias> aliases) {
  for (const Alias& alias : aliases) actions.register_alias(alias.old_id, alias.target);
}

}  // namespace

// A table has no effect until it is passed on here, so a new one needs its own line. None of the
// calls for renamed ids can be dropped by itself, because chains run across the tables: without
// kRenamedIds, "steelblock" would end at default:steelblock and not reach default:ironblock.
void register_old_ids(const Actions& actions) {
  register_aliases(actions, kGeneratorNodes);
  // These names need no table of pairs, as the target follows from the name: "apple" becomes
  // default:apple. Some of the results are old ids in turn, such as default:papyrus, which goes on
  // to default:sugar_cane.
  for (const std::string_view name : kBareNames) actions.register_alias(name, cat("default:", name));
  // "bucket" takes two steps, through bucket:bucket_empty to zubucket:bucket, and the second of
  // them is in kRenamedIds.
  register_aliases(actions, kRenamedBareNames);
  register_aliases(actions, kRenamedIds);
  // The generator's mapgen_mese, the bare "mese" and default:mese_block all stop at default:mese
  // in their own tables and reach default:uys only through this one. "MesePick" likewise needs it
  // to get from default:pick_mese to zutools:pick_uys.
  register_aliases(actions, kMeseIds);
}

}  // namespace hollowdeep::compatibility
