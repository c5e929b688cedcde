/*
 * Fills the nether's rock with an ore and registers the items and building blocks that go with it.
 * The content sits in constant rows, which the constructor turns into definitions; only the pillar
 * is altered between its row and its registration. The ore keeps stone sounds, while the blocks
 * and the pillar sound like glass.
 */
#include "mods/quartz/quartz.h"

#include "engine/mapgen/mapgen.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep::quartz {
namespace {

constexpr ItemRow kCrystals[] = {
    {"quartz:quartz_crystal", "Quartz Crystal", "quartz_crystal_full.png"},
    {"quartz:quartz_crystal_piece", "Quartz Crystal Piece", "quartz_crystal_piece.png"},
};

constexpr NodeRow kOre{
    "quartz:quartz_ore", "Quartz Ore",           {"blocks_bricks_nether.png"}, cracky(30000 + bronze_id), 0,
    {{"stone", 1}},      "quartz:quartz_crystal"};

constexpr GroupRating kBlockRating = cracky(30000 + stone_id);
constexpr NodeRow kBlocks[] = {
    {"quartz:block", "Quartz Block", {"quartz_block.png"}, kBlockRating},
    {"quartz:chiseled", "Chiseled Quartz", {"quartz_chiseled.png"}, kBlockRating},
};
constexpr NodeRow kPillar{"quartz:pillar",
                          "Quartz Pillar",
                          {"quartz_pillar_top.png", "quartz_pillar_top.png", "quartz_pillar_side.png"},
                          kBlockRating};

}  // namespace

Quartz::Quartz(Engine& engine, Default&) {
  register_items(engine, kCrystals);
  register_node(engine, node_from(kOre, node_sound_stone_defaults()));
  register_nodes(engine, kBlocks, node_sound_glass_defaults());

  // A row holds neither a param2 type nor a placing handler, so the pillar is built by hand to
  // make it turnable.
  NodeDef pillar = node_from(kPillar, node_sound_glass_defaults());
  pillar.param2 = Param2::facedir;
  // std::ref refers to the engine's own handler instead of copying it, so that handler has to
  // outlive this definition.
  pillar.on_place = std::ref(engine.actions.rotate_and_place);
  register_node(engine, pillar);

  // Scarcity is a volume, 10 * 10 * 10 = 1000 nodes.
  engine.mapgen.register_ore({.ore = std::string(kOre.id),
                              .host = "nether:rack",
                              .scarcity = 10 * 10 * 10,
                              .count = 6,
                              .size = 5,
                              .heights = {-8000, -5005}});
  engine.log.print("[OK] Quartz loaded");
}

}  // namespace hollowdeep::quartz
