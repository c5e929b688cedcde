/*
 * Registers the ground nodes that take a crumbly rating: dirts, turfs, sands, gravel and clay.
 * Those that fit a plain row go from the constexpr tables to the registry as they are. Turfs pass
 * through turf_node, which works out images, groups and drop from a shorter row, and gravel gets
 * its list of drops from a function of its own. Last come an alias and a map rule that turns dried
 * dirt beside water back into dirt.
 */
#include "engine/server/engine.h"
#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep {
namespace {

// clang-format off
constexpr NodeRow kDirts[] = {
    {"default:dirt", "Dirt", {"blocks_dirts_common.png"}, crumbly(5000), 2, {{"soil", 1}, {"wormy", 2}}},
    {"default:dirt_wet", "Wet Dirt", {"blocks_dirts_common_wet.png"}, crumbly(5000), 2, {{"soil", 1}, {"wormy", 3}}},
    {"default:dirt_everwet", "Wet Dirt", {"blocks_dirts_common_wet.png"},
     crumbly(5000), 2, {{"soil", 1}, {"wormy", 3}}, "default:dirt_wet"},
    {"default:dirt_dry", "Dried Dirt", {"blocks_dirts_common_dry.png"}, crumbly(7000)},
    {"default:dirt_with_snow", "Dirt with Snow",
     {"blocks_snow.png", "blocks_dirts_common.png", "blocks_dirts_common.png^textures_snow.png"},
     crumbly(6000), 3, {{"wormy", 1}}, "default:dirt"},
};

constexpr NodeRow kSands[] = {
    {"default:sand", "Sand", {"blocks_sands_common.png"}, crumbly(5000), 2, {{"falling_node", 1}, {"sand", 1}}},
    {"default:desert_sand", "Desert Sand", {"blocks_sands_desert.png"},
     crumbly(5000), 2, {{"falling_node", 1}, {"sand", 1}}},
};
// clang-format on

constexpr NodeRow kGravel{"default:gravel", "Gravel", {"blocks_gravel.png"}, crumbly(6000), 3, {{"falling_node", 1}}};
// The drop is an item string with a count, so one block of clay gives four lumps and not itself.
constexpr NodeRow kClay{"default:clay", "Clay", {"blocks_clay.png"}, crumbly(6000), 10, {}, "default:clay_lump 4"};

// The dirt under a turf.
struct Earth {
  std::string_view image, drop;
};

constexpr Earth kPlain{"blocks_dirts_common.png", "default:dirt"};
// Looks wet but drops plain dirt, so digging a grove or jungle turf does not yield
// default:dirt_wet.
constexpr Earth kWet{"blocks_dirts_common_wet.png", "default:dirt"};
// The dried earth drops its own kind, which the map rule at the end can then moisten.
constexpr Earth kDry{"blocks_dirts_common_dry.png", "default:dirt_dry"};

// Dirt with something growing on it.
struct Turf {
  std::string_view id, description;
  int rating;
  int dirt_grass;  // the number of the kind of grass that belongs on it
  // At 0 the node stays out of the "wormy" group altogether.
  int wormy;
  std::string_view top;   // the stem of its image
  std::string_view edge;  // laid over the earth on the sides; "" when the top covers every face
  Earth earth = kPlain;
  // Last, because a single row sets it; that row has to spell out kPlain to reach it.
  int blast_resist = 0;
};

constexpr Turf kTurfs[] = {
    {"default:dirt_with_grass", "Dirt with Grass", 6000, 1, 1, "4", "textures_grasses_common.png", kPlain, 3},
    {"default:green_dirt", "Green Dirt", 5000, 1, 1, "4", "textures_grasses_4.png"},
    {"default:green_dirt2", "Green Dirt", 5000, 1, 1, "juicy", "textures_grasses_juicy.png"},
    {"default:green_dirt3", "Green Dirt", 5000, 1, 1, "common", "blocks_grasses_common.png"},
    {"default:green_dirt4", "Green Dirt", 5000, 1, 1, "4", "textures_grasses_4.png"},
    {"default:grove_dirt", "Grove Dirt", 5000, 2, 2, "grove", "textures_grasses_grove.png", kWet},
    {"default:marsh_dirt", "Damp Dirt", 5000, 3, 3, "brown", ""},
    {"default:marshy_dirt", "Marsh Dirt", 5000, 3, 4, "marshy", ""},
    {"default:prairie_dirt", "Prairie Dirt", 5000, 4, 1, "prairie", "textures_grasses_prairie.png"},
    {"default:cold_dirt", "Cold Dirt", 6000, 5, 0, "snowy", "textures_grasses_snowy.png"},
    {"default:crystal_dirt", "Crystal Dirt", 7000, 6, 0, "frost", "textures_grasses_frost.png"},
    {"default:crystal_dirt2", "Crystal Dirt", 7000, 6, 0, "frost2", "textures_grasses_frost2.png"},
    {"default:mushroom_dirt", "Mushroom Dirt", 6000, 7, 3, "mushroom", "textures_grasses_mushroom.png"},
    {"default:mushroom_dirt2", "Mushroom Dirt", 6000, 7, 2, "mushroom2", "textures_grasses_mushroom2.png"},
    {"default:fiery_dirt", "Fiery Dirt", 5000, 8, 0, "fiery", "textures_grasses_fiery.png", kDry},
    {"default:gray_dirt", "Gray Dirt", 5000, 9, 0, "grey", "textures_grasses_grey.png"},
    {"default:jungle_dirt", "Jungle Dirt", 5000, 10, 4, "jungle", "textures_grasses_jungle.png", kWet},
};

// Grove Dirt, for example, has top "grove" and earth kWet. Its tiles become
// blocks_grasses_grove.png, blocks_dirts_common_wet.png and the same wet image with
// "^textures_grasses_grove.png" after it; it drops default:dirt and gets wormy 2.
NodeDef turf_node(const Turf& turf) {
  const std::string top = cat("blocks_grasses_", turf.top, ".png");
  const GroupList groups{{"soil", 1}, {"dirt_grass", turf.dirt_grass}};
  NodeDef def =
      node_from({turf.id, turf.description, {top}, crumbly(turf.rating), turf.blast_resist, groups, turf.earth.drop},
                node_sound_dirt_defaults());
  if (turf.wormy > 0) def.groups.set("wormy", turf.wormy);
  // The tiles run top, underside, sides. Without an edge the single tile from the row stays and
  // covers all faces.
  if (!turf.edge.empty()) def.tiles = {top, turf.earth.image, cat(turf.earth.image, "^", turf.edge)};
  return def;
}

NodeDef gravel() {
  NodeDef def = node_from(kGravel, node_sound_gravel_defaults());
  // A row has room for one drop string, so the choice between flint and gravel is put on the
  // finished definition.
  def.drop = DropList(1, {{.items = {"default:flint"}, .rarity = 10}, {.items = {"default:gravel"}}});
  return def;
}

}  // namespace

void register_soils(Engine& engine) {
  register_nodes(engine, kDirts, node_sound_dirt_defaults());
  for (const Turf& turf : kTurfs) register_node(engine, turf_node(turf));
  register_nodes(engine, kSands, node_sound_sand_defaults());
  register_node(engine, gravel());
  register_node(engine, node_from(kClay, node_sound_dirt_defaults()));

  engine.actions.register_alias("default:dry_dirt", "default:dirt_dry");
  // The result is default:dirt and not the wet kind. The action keeps a reference to the engine,
  // which must therefore outlive the rule.
  engine.map.register_rule({.nodes = {"default:dirt_dry"},
                            .neighbours = {"group:water"},
                            .interval = 20,
                            .chance = 30,
                            .action = [&engine](NodePos pos, Node) { engine.map.set(pos, "default:dirt"); }});
}

}  // namespace hollowdeep
