/*
 * Lists what is scattered over the ground of the biomes, from trees to single flowers, and
 * registers it with the map generator. register_decorations takes the rows in order, splits their
 * blank-separated lists and either loads a structure file or passes on a list of nodes. It runs
 * after register_biomes, whose names the rows use, and needs the engine as a whole because
 * load_structure looks up the unit's folder and writes to its log.
 */
#include "engine/mapgen/mapgen.h"
#include "mods/default/mapgen/mapgen.h"
#include "mods/default/mapgen/structures.h"

namespace hollowdeep {
namespace {

// Lists are separated by blanks.
struct DecorationRow {
  std::string_view places;  // a structure file, or nodes of which one is drawn
  // Node names are written in full here, unlike in the biome table, since split adds no prefix.
  std::string_view place_on, biomes;
  int cell_side;
  double fill_ratio;
  // The two palm rows alone set the heights and next_to; the others take the defaults, which for
  // next_to is an empty string.
  Heights heights{};
  std::string_view next_to{};
};

// Shared by two rows so that grassland and prairie draw from the same six flowers.
constexpr std::string_view kFlowers =
    "flowers:dandelion_white flowers:dandelion_yellow flowers:geranium flowers:rose flowers:tulip flowers:viola";

// clang-format off
constexpr DecorationRow kDecorations[] = {
    {"redshroom.gxs", "default:mushroom_dirt", "mushroom", 16, 0.010},
    {"redshroom_flat.gxs", "default:mushroom_dirt2", "damp", 16, 0.007},
    {"default:red_mushroom_node", "default:mushroom_dirt2", "damp damp2", 4, 0.01},
    {"jungle_small.gxs", "default:jungle_dirt", "jungle", 20, 0.05},
    {"jungle_big.gxs", "default:jungle_dirt", "jungle", 20, 0.02},
    {"jungle_huge.gxs", "default:jungle_dirt", "jungle", 20, 0.01},
    {"palmtree_cocoa.gxs", "default:desert_sand", "hot_ocean", 20, 0.005, {-1, 2}, "group:water"},
    {"palmtree_banana.gxs", "default:desert_sand", "hot_ocean", 20, 0.001, {-1, 2}, "group:water"},
    {"zebra.gxs", "default:green_dirt1", "grassybank1 grassybank2", 16, 0.020},
    {"default:cobble", "default:gravel", "grassy_rivers_coast grassy_rivers_coast1", 4, 0.001},
    {"evergreen.gxs", "default:cold_dirt default:dirt_with_snow", "tundra2 alpine", 16, 0.025},
    {"rubber_tree.gxs", "default:marshy_dirt default:marsh_dirt", "marsh2 marsh1", 16, 0.010},
    {"zebra.gxs", "default:green_dirt1", "marsh_rivers_coast marsh_rivers_coast1", 16, 0.002},
    {"cactus.gxs", "default:desert_sandstone", "desertstone", 16, 0.010},
    {"cactus.gxs", "default:desert_sand", "drydesert", 16, 0.010},
    {"tree.gxs", "default:grove_dirt", "grove", 16, 0.015},
    {"tree.gxs", "default:prairie_dirt default:green_dirt2", "prairie grassy2", 16, 0.001},
    {"bigtree.gxs", "default:green_dirt", "grassy7", 16, 0.001},
    {"rail.gxs", "default:sandstone", "desert", 16, 0.002},
    {"railtwo.gxs", "default:sandstone", "desert", 16, 0.002},
    {"default:dry_shrub", "default:dry_dirt default:sand default:desert_sand sandstone",
     "drydesert desert desertstone fierybank1", 16, 0.012},
    {kFlowers, "default:green_dirt", "grassy grassy2", 16, 0.010},
    {kFlowers, "default:prairie_dirt", "prairie", 16, 0.050},
    {"default:crystal_spike", "default:crystal_dirt default:ice", "icerealms cold_n_damp", 16, 0.010},
    {"default:cactus", "default:sandstone", "desertstone", 16, 0.010},
    {"default:snow", "default:cold_dirt default:dirt_with_snow", "tundra2 alpine", 16, 0.55},
    {"default:wild_onion_4", "default:green_dirt default:prairie_dirt", "grassy3 jungle prairie", 16, 0.35},
};
// clang-format on

}  // namespace

void register_decorations(Engine& engine) {
  for (const DecorationRow& row : kDecorations) {
    DecorationDef decoration{.place_on = split(row.place_on, ' '),
                             .cell_side = row.cell_side,
                             .fill_ratio = row.fill_ratio,
                             .biomes = split(row.biomes, ' '),
                             .heights = row.heights,
                             .next_to = std::string(row.next_to)};
    // The ending alone decides: "cactus.gxs" is loaded as a structure, while "default:cactus"
    // becomes a list of one node. A structure that cannot be read is logged by load_structure, and
    // the loop goes on with the remaining rows.
    if (row.places.ends_with(".gxs"))
      decoration.structure = load_structure(engine, row.places);
    else
      decoration.nodes = split(row.places, ' ');
    // The definition may hold a whole structure, so it is moved; nothing reads it afterwards.
    engine.mapgen.register_decoration(std::move(decoration));
  }
}

}  // namespace hollowdeep
