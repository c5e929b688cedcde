/*
 * Registers the ores, stone cubes with a mineral drawn over them, and the blocks made of metals
 * and gems. Both tables go through node_from, but ores first pass ore_node, which composes the
 * tile. Diamond ore then gets a handler that may leave magnesium behind.
 */
#include "engine/server/engine.h"
#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/magnesium.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep {
namespace {

struct Ore {
  // The mineral serves only to name the overlay picture; it is separate from the id, which follows
  // no single pattern.
  std::string_view id, description, mineral;
  // The rating is complete, base plus tool tier, and goes to cracky unchanged. At 10000 for 1.5
  // seconds, a base of 30000 stands for 4.5 seconds.
  int rating, blast_resist;
  std::string_view drop;
};

constexpr Ore kOres[] = {
    {"default:stone_with_coal", "Coal Ore", "coal", 30000 + wood_id, 40, "default:coal"},
    {"default:stone_with_tin", "Tin Ore", "tin", 40000 + wood_id, 15, "default:tin_lump"},
    {"default:stone_with_copper", "Copper Ore", "copper", 40000 + stone_id, 35, "default:copper_lump"},
    {"default:iron", "Iron Ore", "iron", 30000 + stone_id, 30, "default:iron_lump"},
    {"default:stone_with_uys", "Unknown Yellow Stuff", "uys", 30000 + bronze_id, 10, "default:uys_crystal"},
    {"default:gold", "Gold Ore", "gold", 30000 + iron_id, 35, "default:gold_lump"},
    {"default:stone_with_diamond", "Diamonds in Stone", "diamond", 30000 + iron_id, 60, "default:diamond"},
    {"default:silver", "Silver Ore", "silver", 30000 + gold_id, 40, "default:silver_lump"},
    {"default:mythril", "Mythril Ore", "mythril", 30000 + diamond_id, 20, "default:mythril_lump"},
};

// No drop is given, so each block yields itself, unlike the ores above.
constexpr NodeRow kMetalBlocks[] = {
    {"default:ironblock", "Iron Block", {"blocks_iron.png"}, cracky(50000 + iron_id), 40},
    {"default:tinblock", "Tin Block", {"blocks_tin.png"}, cracky(38000 + iron_id), 25},
    {"default:copperblock", "Copper Block", {"blocks_copper.png"}, cracky(38000 + iron_id), 35},
    {"default:bronzeblock", "Bronze Block", {"blocks_bronze.png"}, cracky(40000 + iron_id), 40},
    {"default:uys", "Block of Unknown Yellow Stuff", {"blocks_buys.png"}, cracky(50000 + gold_id), 45},
    {"default:goldblock", "Gold Block", {"blocks_gold.png"}, cracky(30000 + bronze_id), 30},
    {"default:silverblock", "Silver Block", {"blocks_silver.png"}, cracky(30000 + gold_id), 35},
    {"default:diamondblock", "Diamond Block", {"blocks_diamond.png"}, cracky(50000 + diamond_id), 60},
    {"default:mythrilblock", "Mythril Block", {"blocks_mythril.png"}, cracky(50000 + diamond_id), 35},
};

NodeDef ore_node(const Ore& ore) {
  // The caret lays the second picture over the first: coal gives
  // blocks_stones_common.png^textures_mineral_coal.png.
  const std::string tile = cat("blocks_stones_common.png^textures_mineral_", ore.mineral, ".png");
  // The row only views `tile`, so the string has to be a named local that lives until node_from
  // has returned.
  return node_from({ore.id, ore.description, {tile}, cracky(ore.rating), ore.blast_resist, {}, ore.drop},
                   node_sound_stone_defaults());
}

}  // namespace

void register_ores(Engine& engine) {
  for (const Ore& ore : kOres) register_node(engine, ore_node(ore));
  register_nodes(engine, kMetalBlocks, node_sound_stone_defaults());

  // Has to follow the loop above, since it changes a definition that must already be registered.
  engine.items.override_node("default:stone_with_diamond", [&engine](NodeDef& def) {
    // Tied to the node's destruction and not to digging, so no digger or tool is involved. The
    // engine is held by reference and must outlive the definition.
    def.on_destruct = [&engine](NodePos pos) { leave_magnesium(engine, pos); };
  });
}

}  // namespace hollowdeep
