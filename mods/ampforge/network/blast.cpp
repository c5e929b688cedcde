/*
 * Destroys nodes with what they hold, singly or in a diamond-shaped region around a centre. blast
 * does the work on one node; blow_up turns to it when a node has no BlastAction of its own.
 */
#include "mods/ampforge/network/blast.h"

#include "mods/ampforge/framework/records.h"

namespace hollowdeep::ampforge {
namespace {

constexpr std::string_view kGas = "zubucket:CO2_source";
constexpr double kDropChance = 0.4;

}  // namespace

void blast(Engine& engine, NodePos pos) {
  const NodeDef& def = engine.map.def(pos);
  if (!def.registered || def.id == kIgnore || withstands_blast(engine.map, pos)) return;

  if (def.id == kAir) {
    if (engine.items.find_node(kGas)) engine.map.set(pos, kGas);
  } else {
    // Lists are spilled while the node still stands, before air replaces it.
    spill_lists(engine, pos, engine.map.read_meta(pos));
    engine.map.set(pos, Node{kAir});
    if (engine.random.chance(kDropChance)) engine.actions.spawn_item(pos, {def.name, 1});
  }
}

void blow_up(Engine& engine, NodePos pos) {
  if (const BlastAction* action = engine.map.def(pos).extras.find<BlastAction>()) return action->on_blast(pos, 1);
  blast(engine, pos);
}

void blast_all(Engine& engine, NodePos centre, int range) {
  for (int x = -range; x <= range; ++x)
    for (int y = -range; y <= range; ++y)
      for (int z = -range; z <= range; ++z)
        if (std::abs(x) + std::abs(y) + std::abs(z) <= range) blast(engine, centre + NodePos{x, y, z});
}

}  // namespace hollowdeep::ampforge
