/*
 * A punch turns the ore into its glowing form with a full signal, and a Pulse puts the plain form
 * back after 1 to 2 seconds. The two forms are separate nodes that drop different amounts of dust.
 */
#include "engine/mapgen/mapgen.h"
#include "mods/gstone/parts.h"
#include "mods/gstone/pulse.h"

namespace hollowdeep::gstone {
namespace {

constexpr NodeRow kPlain{"gstone:stone_with_gstone",
                         "gStone Ore",
                         {"blocks_stones_common.png^textures_mineral_gstone.png"},
                         cracky(30000 + iron_id)};
constexpr NodeRow kActive{"gstone:stone_with_gstone_active",
                          "gStone Ore",
                          {"blocks_stones_common.png^textures_mineral_gstone_on.png"},
                          cracky(20000 + iron_id)};

NodeDef ore_from(const NodeRow& row, int dust) {
  NodeDef def = node_from(row, node_sound_stone_defaults());
  // For the plain ore `dust` is 4, which makes the first entry "gstone:dust 4". The glowing form
  // passes 3.
  def.drop = DropList(2, {{{cat("gstone:dust ", dust)}}, {{"gstone:dust"}, 4}});
  return def;
}

}  // namespace

void register_signal_ore(Gstone& gstone) {
  Engine& engine = gstone.engine;
  const Pulse glow(engine, kActive.id, [&engine](NodePos pos) { engine.map.set(pos, kPlain.id); });

  NodeDef plain = ore_from(kPlain, 4);
  plain.stack_max = 64;
  plain.on_punch = [&engine, &gstone, glow](NodePos pos, Node, Player&) {
    engine.map.set(pos, kActive.id);
    // The stored level also marks a glow begun by a punch: Pulse ends one left over from a stop by
    // that level.
    gstone.set_level(pos, kFullLevel, true);
    glow.end_after(engine.random.between(10, 20) / 10.0, pos);
  };
  register_node(engine, plain);

  NodeDef active = ore_from(kActive, 3);
  active.light_source = 9;
  active.after_destruct = [&gstone](NodePos pos, Node) { gstone.set_level(pos, 0, true); };
  register_node(engine, active);

  const std::string ore(kPlain.id);
  // The two ranges adjoin without overlapping: one ends at -52 and the next starts at -51.
  engine.mapgen.register_ore({ore, "default:stone", 600, 6, 3, {-59, -52}});
  engine.mapgen.register_ore({ore, "default:stone", 1200, 4, 6, {-51, -30}});
}

}  // namespace hollowdeep::gstone
