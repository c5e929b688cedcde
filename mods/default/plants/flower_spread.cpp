/*
 * Lets flowers spread slowly over nearby meadows. The rule calls FlowerSpread for a flower beside
 * meadow soil; it checks light, blockers and crowding, then tries one random soil and gives up if
 * the spot above is dark or taken.
 */
#include "engine/server/engine.h"
#include "mods/default/plants/plants.h"

namespace hollowdeep {
namespace {

constexpr int kReach = 4;
constexpr int kLightNeeded = 12;
// The flower counts itself, so it still spreads with two others in reach, but not with three.
constexpr std::size_t kMostFlowers = 3;  // within reach, for one of them still to spread

struct FlowerSpread {
  Engine& engine;
  NodeSet meadows, flowers, blockers;

  // Where the light is unknown, it counts as dark.
  bool is_lit(NodePos pos) const { return engine.map.light(pos).value_or(0) >= kLightNeeded; }

  void operator()(NodePos pos, Node flower) const {
    Map& map = engine.map;
    const Area reach = Area::around(pos, kReach);
    if (!is_lit(pos) || !map.find_in(reach, blockers).empty() || map.find_in(reach, flowers).size() > kMostFlowers)
      return;

    const std::vector<NodePos> soils = map.find_in(reach, meadows);
    if (soils.empty()) return;

    const NodePos spot = engine.random.pick(soils).above();
    if (is_lit(spot) && map.get(spot).id == kAir) map.set(spot, Node{flower.id});
  }
};

}  // namespace

void register_flower_spread(Engine& engine) {
  const Items& items = engine.items;
  const std::vector<std::string> meadows{"default:green_dirt", "default:prairie_dirt"};
  engine.map.register_rule({
      .nodes = {"group:flora"},
      .neighbours = meadows,
      .interval = 40,
      .chance = 20,
      .action =
          FlowerSpread{engine, items.nodes(meadows), items.nodes({"group:flora"}), items.nodes({"group:flora_block"})},
  });
}

}  // namespace hollowdeep
