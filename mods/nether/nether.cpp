/*
 * Registers the nether's blocks and has the map generator turn the land from -8000 up to
 * NETHER_DEPTH into nether. The constructor adds the portals, then the materials, then the ores
 * that put nether nodes in place of ordinary ones, one group for each row of kConversions.
 * Magnesium also gets a digging hook, shed_dust, which yields dust only from blocks marked for it.
 */
#include "mods/nether/nether.h"

#include "engine/mapgen/mapgen.h"
#include "mods/default/blocks/magnesium.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/nether/portals.h"

namespace hollowdeep::nether {
namespace {

constexpr NodeRow kRack{"nether:rack", "Netherrack", {"blocks_nethers_stone.png"}, cracky(4000 + stone_id)};
constexpr NodeRow kSand{"nether:sand",        "Nethersand", {"blocks_nethers_sand.png"}, crumbly(5000 + stone_id), 0,
                        {{"falling_node", 1}}};
constexpr NodeRow kMagnesium{"nether:magnesium", "Magnesium", {"blocks_magnesium.png"}, diggy(3000), 0, {}, kNoDrop};
constexpr NodeRow kPlainNodes[] = {
    {"nether:brick", "Nether Brick", {"blocks_bricks_nether.png"}, cracky(20000 + stone_id)},
    {"nether:dirt", "Nether Dirt", {"blocks_nethers_dirt.png"}, cracky(20000 + stone_id)},
};
constexpr ItemRow kDust{"nether:magnesium_dust", "Magnesium Dust", "items_dusts_magnesium.png"};

struct Conversion {
  const char *old_node, *new_node;
};

// No new node is also an old one, so no row feeds another and their order is free. A row that
// took, say, nether:rack as its old node would depend on the one that makes it.
constexpr Conversion kConversions[] = {
    {"default:stone", "nether:rack"},
    {"default:stone_with_uys", "default:liquid_lava_source"},
    {"default:stone_with_diamond", "default:liquid_lava_source"},
    {"default:gold", "nether:magnesium"},
    {"default:gravel", "nether:sand"},
    {"default:dirt", "nether:dirt"},
    {"default:sand", "nether:sand"},
    {"default:cobble", "nether:brick"},
    {"default:mossycobble", "nether:brick"},
};
constexpr int kPasses = 8;  // for a generator that scatters; one that finds no old node left costs nothing
// The targets that draw_target picks for the way down, -6505 to -5505, lie within this band and
// have to stay there if either changes.
constexpr Heights kNetherBand{-8000, NETHER_DEPTH};

// Only what a diamond ore left behind is marked to yield any; the nether's own is not.
void shed_dust(Engine& engine, NodePos pos, Node dug, const NodeMeta&, Object* digger) {
  if (!digger || dug.param2 != kMagnesiumYieldsDust) return;
  // A draw of 3 spawns three separate items of one dust each, not one stack of three.
  for (int left = engine.clock_seeded_random().between(1, 4); left > 0; --left)
    engine.actions.spawn_item(pos, {kDust.id, 1});
}

void register_materials(Engine& engine) {
  NodeDef rack = node_from(kRack, node_sound_stone_defaults());
  rack.drop = chance_drops(kRack.id, {3});
  register_node(engine, rack);
  register_node(engine, node_from(kSand, node_sound_gravel_defaults()));

  NodeDef magnesium = node_from(kMagnesium, node_sound_glass_defaults());
  magnesium.light_source = 13;
  // The hook holds a reference to the engine, not a copy, so the engine must outlive this
  // definition.
  magnesium.after_dig_node = std::bind_front(shed_dust, std::ref(engine));
  register_node(engine, magnesium);

  register_nodes(engine, kPlainNodes, node_sound_stone_defaults());
  register_item(engine, item_from(kDust));
}

// Registers the same ore eight times over, each pass meant to catch host nodes that an earlier one
// left.
void replace(Mapgen& mapgen, const Conversion& row) {
  for (int pass = 0; pass < kPasses; ++pass)
    mapgen.register_ore({.ore = row.new_node, .host = row.old_node, .heights = kNetherBand});
}

}  // namespace

Nether::Nether(Engine& engine, Default& default_) {
  register_portals(default_);
  register_materials(engine);
  for (const Conversion& row : kConversions) replace(engine.mapgen, row);
  engine.log.print("[OK] Nether (kelverd's version) loaded");
}

}  // namespace hollowdeep::nether
