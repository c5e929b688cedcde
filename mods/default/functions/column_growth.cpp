/*
 * Grows cactus and sugar cane one node at a time from a foot that stands on sand. The rule can
 * visit any node of a column, but those above the foot have no sand under them and return at once.
 */
#include "engine/server/engine.h"
#include "mods/default/functions/world_rules.h"

namespace hollowdeep {
namespace {

struct ColumnPlant {
  std::string_view node;
  std::string_view word;  // in the name of whatever counts as part of the column
  int height;
};

constexpr ColumnPlant kCactus{"default:cactus", "cactus", 3};
constexpr ColumnPlant kSugarCane{"default:sugar_cane", "sugar_cane", 5};
constexpr int kWaterReach = 3;

// Climbs past what already belongs to the column and fills the first free node. A cactus with its
// foot at y 10 can gain y 11 and 12, never 13.
void grow(Map& map, NodePos foot, const ColumnPlant& plant) {
  for (int level = 0; level < plant.height; ++level) {
    const NodeDef& def = map.def(foot.above(level));
    if (contains(def.name, plant.word)) continue;
    if (def.id == kAir || def.buildable_to) map.set(foot.above(level), plant.node);
    return;
  }
}

}  // namespace

void register_column_growth(Engine& engine) {
  const auto action = [&map = engine.map, water = engine.items.nodes({"group:water"})](NodePos pos, Node) {
    if (map.def(pos.below()).groups["sand"] == 0) return;
    // Both plants are tried on either foot. The wrong one stops at level 0, where the name lacks
    // its word and the node does not give way.
    grow(map, pos, kCactus);
    if (map.find_near(pos, kWaterReach, water)) grow(map, pos, kSugarCane);
  };
  engine.map.register_rule(
      {.nodes = {"default:cactus", "default:sugar_cane"}, .interval = 45, .chance = 25, .action = action});
}

}  // namespace hollowdeep
