/*
 * Holds the game's biomes as a table of compact rows and turns each row into the BiomeDef that the
 * engine takes. The rows are constant views with short node names; register_biomes walks them in
 * order, while full_id and layer_from expand the names into strings of their own.
 * register_map_generation calls it once the old biomes are cleared and register_biome is wrapped,
 * so a row also lands in registered_biomes. Decorations later refer to the biomes by the names
 * given here.
 */
#include "engine/mapgen/mapgen.h"
#include "mods/default/mapgen/mapgen.h"

namespace hollowdeep {
namespace {

// Nodes are the base unit's own, or air.
struct BiomeRow {
  // A row may end early, and the layers it leaves out then have an empty node name and depth 0, as
  // in the water_top of "jungle".
  struct Layer {
    std::string_view node;
    int depth;
  };

  // Serves as the key in registered_biomes, where a second row of the same name would replace the
  // first. Renaming a biome also means changing the decoration rows that list it.
  std::string_view name;
  // Humidity is 50 except in grassy7 (39), grassy3 and grassy2 (49), so the rows differ mainly in
  // heat and height.
  double heat, humidity;
  // Separates biomes of equal climate: jungle and marsh1 both have heat 65.2 and humidity 50, but
  // jungle covers 3 to 103 and marsh1 covers -6 to 3.
  Heights heights;
  Layer top, filler;
  // Fields are filled by position, so a row that sets the water but not the stone writes "" for
  // the stone, as tundra does to reach its "snowblock".
  std::string_view stone, water;
  Layer water_top;
};

// For ranges open at one end: grove has no upper bound of its own and grayness no lower one.
constexpr int kBottom = -kMapLimit, kTop = kMapLimit;

// A river is five biomes close together in heat (bank, coast, river, coast, bank), so it winds along a line of equal
// heat. Its top of air cuts the bed. Hot air in the place of water leaves dry hollows where lakes would be.
// clang-format off
constexpr BiomeRow kBiomes[] = {
    {"jungle", 65.2, 50, {3, 103}, {"jungle_dirt", 2}, {"dirt_everwet", 17}},
    {"marsh1", 65.2, 50, {-6, 3}, {"marsh_dirt", 1}, {"dirt_everwet", 4}, "dirt_everwet", "hot_air", {"hot_air", 0}},
    {"marsh_rivers_coast1", 63.5, 50, {-6, 3}, {"air", 1}, {"marshy_dirt", 3}, "dirt_everwet", "hot_air",
     {"hot_air", 0}},
    {"marsh_rivers", 62.5, 50, {-6, 3}, {"air", 1}, {"liquid_redwater_source", 3}, "dirt_everwet", "hot_air",
     {"hot_air", 0}},
    {"marsh_rivers_coast", 61.5, 50, {-6, 3}, {"air", 1}, {"marshy_dirt", 3}, "dirt_everwet", "hot_air",
     {"hot_air", 0}},
    {"marsh2", 60.2, 50, {-6, 3}, {"marsh_dirt", 1}, {"dirt_everwet", 4}, "dirt_everwet", "hot_air", {"hot_air", 0}},
    {"grove", 58, 50, {4, kTop}, {"grove_dirt", 1}, {"dirt", 7}},
    {"grassy7", 56, 39, {3, 40}, {"green_dirt4", 1}, {"dirt", 2}},
    {"prairie", 55, 50, {10, 103}, {"prairie_dirt", 1}, {"dirt", 2}},
    {"grassy3", 54, 49, {3, 40}, {"green_dirt3", 1}, {"dirt", 2}},
    {"grassy2", 53, 49, {3, 40}, {"green_dirt2", 1}, {"dirt", 2}},
    {"grassy", 46, 50, {3, 99}, {"green_dirt", 1}, {"dirt", 5}, "cobble"},
    {"grassy_ocean", 50, 50, {-31000, 3}, {"sand", 2}, {"gravel", 3}, "gravel"},
    {"grassybank2", 51.1, 50, {3, 103}, {"green_dirt1", 1}, {"dirt", 2}},
    {"grassy_rivers_coast1", 51, 50, {3, 103}, {"gravel", 1}, {"cobble", 3}, "cobble"},
    {"grassy_rivers", 49, 50, {3, 103}, {"air", 2}, {"liquid_water_source", 3}, "cobble"},
    {"grassy_rivers_coast", 47, 50, {3, 103}, {"gravel", 1}, {"cobble", 3}, "cobble"},
    {"grassybank1", 46.9, 50, {3, 103}, {"green_dirt1", 1}, {"dirt", 2}},
    {"fierybank2", 70.2, 50, {3, 103}, {"fiery_dirt", 1}, {"dirt_dry", 2}},
    {"fiery_rivers_coast1", 69.9, 50, {3, 103}, {"desert_stone", 1}, {"desert_cobble", 3}, "cobble"},
    {"fiery_rivers", 69, 50, {3, 103}, {"air", 2}, {"liquid_lava_source", 3}, "cobble"},
    {"fiery_rivers_coast", 68.1, 50, {3, 103}, {"desert_stone", 1}, {"desert_cobble", 3}, "cobble"},
    {"fierybank1", 67.8, 50, {3, 103}, {"fiery_dirt", 1}, {"dirt_dry", 2}},
    {"wet_desert_stone1", 67.7, 50, {4, 199}, {"desert_cobble", 3}, {"stone", 1}},
    {"wet_desert_stone2", 66.9, 50, {4, 199}, {"cobble", 3}, {"stone", 1}},
    {"wet_desert_stone3", 66.7, 50, {4, 199}, {"dirt", 2}, {"dirt_everwet", 1}},
    {"wet_desert_stone4", 66.3, 50, {4, 199}, {"dirt_everwet", 4}, {"dirt_everwet", 3}},
    {"drystone", 80, 50, {-10, 103}, {"desert_stone", 15}, {"stone_with_coal", 1}, "desert_stone", "hot_air",
     {"hot_air", 1}},
    {"dead_trees", 81.9, 50, {3, 103}, {"dirt", 1}, {"dirt", 2}},
    {"drydirt", 82, 50, {-10, 103}, {"dry_dirt", 3}, {"dirt", 1}, "", "hot_air", {"hot_air", 1}},
    {"desertstone", 84, 50, {-10, 103}, {"desert_sandstone", 2}, {"desert_cobble", 3}, "", "hot_air", {"hot_air", 1}},
    {"drydesert", 86, 50, {-10, 103}, {"desert_sand", 3}, {"desert_sandstone", 7}, "", "hot_air", {"hot_air", 1}},
    {"desert", 88, 50, {-10, 103}, {"sand", 2}, {"sandstone", 3}, "", "hot_air", {"hot_air", 1}},
    {"icy_ocean", 6, 50, {-3, 2}, {"snowblock", 1}, {"dirt_with_snow", 1}, "cobble", "ice"},
    {"icy_ocean2", 7, 50, {-4, 2}, {"dry_dirt", 1}, {"dirt", 1}, "cobble", "ice", {"packed_ice", 1}},
    {"icy_ocean3", 9, 50, {-3, 2}, {"snowblock", 1}, {"dirt_with_snow", 1}, "cobble", "ice"},
    {"tundra", 7, 50, {-1, 103}, {"dirt_with_snow", 1}, {"dirt", 1}, "", "snowblock"},
    {"damp2", 7.5, 50, {3, 103}, {"mushroom_dirt2", 1}, {"dirt", 3}},
    {"damp", 8, 50, {3, 103}, {"mushroom_dirt2", 1}, {"dirt", 3}},
    {"mushroom", 8.5, 50, {3, 103}, {"mushroom_dirt", 1}, {"dirt", 3}},
    {"tundra2", 9, 50, {-1, 103}, {"dirt_with_snow", 1}, {"dirt", 1}, "", "ice"},
    {"cold_n_damp", 16, 50, {3, 103}, {"crystal_dirt2", 1}, {"dirt", 2}},
    {"icerealms", 0.1, 50, {-54, 10}, {"ice", 1}, {"packed_ice", 1}},
    {"grayness", 0, 50, {kBottom, 103}, {"gray_dirt", 1}, {"dirt", 15}, "", "gray_dirt", {"gray_dirt", 1}},
    {"snowytops1", 0, 50, {100, 256}, {"snowblock", 4}, {"packed_ice", 5}, "cobble"},
    {"hot_ocean", 70, 50, {-4, 3}, {"desert_sand", 3}, {"gravel", 2}, "desert_cobble", "", {"air", 2}},
};
// clang-format on

std::string full_id(std::string_view node) { return cat(node.empty() || node == "air" ? "" : "default:", node); }

// The name gains the unit's prefix and the depth passes unchanged: {"dirt", 2} becomes
// {"default:dirt", 2}. "air" keeps its bare name, and an empty name stays empty instead of turning
// into a lone prefix.
BiomeDef::Layer layer_from(BiomeRow::Layer layer) { return {full_id(layer.node), layer.depth}; }

}  // namespace

void register_biomes(Mapgen& mapgen) {
  for (const BiomeRow& row : kBiomes) {
    // BiomeDef has water_top before water, the reverse of BiomeRow. Designated initialisers must
    // follow the order of BiomeDef, and naming the fields keeps the two from being swapped.
    mapgen.register_biome({.name = std::string(row.name),
                           .top = layer_from(row.top),
                           .filler = layer_from(row.filler),
                           .stone = full_id(row.stone),
                           .water_top = layer_from(row.water_top),
                           .water = full_id(row.water),
                           .heat = row.heat,
                           .humidity = row.humidity,
                           .heights = row.heights});
  }
}

}  // namespace hollowdeep
