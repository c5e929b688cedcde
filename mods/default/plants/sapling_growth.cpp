/*
 * Makes saplings grow into trees. Registration loads the structure, stores it with the allowed
 * soils in the sapling's node definition and sets up a map rule; grow_sapling, called by that rule
 * or directly, finds them there.
 */
#include "mods/default/plants/sapling_growth.h"

#include "mods/default/mapgen/structures.h"

namespace hollowdeep {
namespace {

constexpr int kLeastLight = 8;
constexpr double kNoon = 0.5;

struct SaplingGrowth {
  NodeSet soils;
  Schematic tree;
};

}  // namespace

void register_sapling_growth(Engine& engine, const std::string& sapling, std::vector<std::string> soils,
                             std::string_view structure) {
  const std::optional<Schematic> tree = load_structure(engine, structure);
  // Without its structure the sapling gets neither data nor rule, and grow_sapling returns false
  // for it.
  if (!tree) return;
  const SaplingGrowth growth{engine.items.nodes(std::move(soils)), *tree};
  engine.items.override_node(sapling, [&](NodeDef& def) { def.extras.set(growth); });
  engine.map.register_rule({.nodes = {sapling}, .interval = 20, .chance = 15, .action = [&engine](NodePos pos, Node) {
                              grow_sapling(engine, pos);
                            }});
}

bool grow_sapling(Engine& engine, NodePos pos) {
  const auto* growth = engine.map.def(pos).extras.find<SaplingGrowth>();
  // Light is asked for at noon, so night does not stop growth; where there is no value it counts
  // as 0 and fails. The tree comes last, once the other conditions hold.
  return growth && growth->soils.contains(engine.map.get(pos.below())) &&
         engine.map.light(pos, kNoon).value_or(0) >= kLeastLight && grow_structure(engine, pos, growth->tree);
}

}  // namespace hollowdeep
