/*
 * Registers the stones, cobbles and bricks from one table, then the salt block and a bare
 * enchanting table, which need separate handling. Each dig rating is a base plus a material tier:
 * common stone takes 16000 + 8 = 16008, and obsidian 5000000 + 2. Bedrock has an empty dig rating
 * and puts its tier in the blast resistance instead. The nodes that may hold an old mineral are
 * marked at the end, once they all exist.
 */
#include "engine/server/engine.h"
#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep {
namespace {

constexpr GroupList kStone{{"stone", 1}};
// Shared by cobblestone and rock; desert cobblestone stays at level 1 with the other desert
// stones.
constexpr GroupList kRoughStone{{"stone", 2}};
constexpr GroupList kDesertStone{{"stone", 1}, {"desert_stone", 1}};

// clang-format off
constexpr NodeRow kStones[] = {
    {"default:stone", "Stone", {"blocks_stones_common.png"}, cracky(16000 + wood_id), 40, kStone, "default:cobble"},
    {"default:cobble", "Cobblestone", {"blocks_cobbles_stone.png"}, cracky(20000 + wood_id), 30, kRoughStone},
    {"default:stonebrick", "Stone Brick", {"blocks_bricks_stones_large.png"}, cracky(15000 + wood_id), 50, kStone},
    {"default:stonebrick_smooth", "Smooth Stone Brick", {"blocks_bricks_stones_large_smooth.png"},
     cracky(15000 + wood_id), 50, kStone},

    {"default:desert_stone", "Desert Stone", {"blocks_stones_desert.png"},
     cracky(15000 + wood_id), 32, kDesertStone, "default:desert_cobble"},
    {"default:desert_cobble", "Desert Cobblestone", {"blocks_cobbles_desert.png"},
     cracky(20000 + wood_id), 32, kDesertStone},
    {"default:desert_stonebrick", "Desert Stone Brick", {"blocks_bricks_stones_desert_large.png"},
     cracky(15000 + wood_id), 36, kDesertStone},
    {"default:desert_stonebrick_smooth", "Smooth Desert Stone Brick", {"blocks_bricks_stones_desert_large_smooth.png"},
     cracky(15000 + wood_id), 36, kDesertStone},

    {"default:sandstone", "Sandstone", {"blocks_stones_sand.png"}, cracky(8000 + wood_id), 20},
    {"default:desert_sandstone", "Desert Sandstone", {"blocks_sands_desertstone.png"}, cracky(8000 + wood_id), 30},
    {"default:sandstonebrick", "Sandstone Brick", {"blocks_bricks_stones_sand_large.png"}, cracky(8000 + wood_id), 30},

    {"default:brick", "Bricks", {"blocks_bricks_clay.png"}, cracky(20000 + stone_id), 35},
    {"default:rock", "Rock", {"blocks_rocks_common.png"}, cracky(16000 + iron_id), 60, kRoughStone},
    {"default:obsidian", "Obsidian", {"blocks_obsidian.png"}, cracky(5000000 + diamond_id), 6000},
    {"default:bedrock", "Bedrock", {"blocks_bedrock.png"}, {}, 18000000 + mythril_id},
};

// Kept out of kStones because its drops are a list, which a row cannot hold.
constexpr NodeRow kSaltBlock{
    "default:salt_block", "Block of Salt", {"blocks_salt.png"}, cracky(10000 + wood_id), 40, kStone};
// clang-format on

// The enchanting unit registers the real table after the tool set has rated the nodes. This one gets it rated.
constexpr NodeRow kBareEnchantingTable{"default:enchantment_table", "", {}, cracky(225000 + gold_id), 0, kStone};

// Maps of the oldest format kept a mineral in the param1 of these.
constexpr std::string_view kMineralHosts[] = {"default:stone", "default:desert_stone", "default:desert_cobble",
                                              "default:rock", "default:salt_block"};

}  // namespace

void register_stones(Engine& engine) {
  register_nodes(engine, kStones, node_sound_stone_defaults());
  // The compatibility unit names the rest of the generator's nodes. Without this one there would be no ground.
  engine.actions.register_alias("mapgen_stone", "default:stone");

  NodeDef salt = node_from(kSaltBlock, node_sound_stone_defaults());
  salt.drop = chance_drops("default:salt", {4, 4, 4, 4});
  register_node(engine, salt);

  // No sounds are passed here, since the node is registered for its rating, 225000 + 3 = 225003.
  register_node(engine, node_from(kBareEnchantingTable));

  // The override works on nodes that are already registered, so this loop has to follow the calls
  // above. A new host must be registered by then too. The marker goes on the definition, so it
  // holds for every placed node of that name.
  for (const std::string_view host : kMineralHosts)
    engine.items.override_node(host, [](NodeDef& def) { def.extras.set(LegacyMineral{}); });
}

}  // namespace hollowdeep
