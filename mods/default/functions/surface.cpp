#include "mods/default/functions/surface.h"

namespace hollowdeep {
namespace {

constexpr int kMaxDescent = 51;
constexpr int kStepsBeforeCobbleCounts = 2;

std::optional<NodePos> first_node(const Map& map, NodePos pos, int plus, int minus) {
  return map.sight_blocker(pos.above(plus), pos.below(minus));
}

}  // namespace

bool stands_on_ground(const NodeDef& node) {
  const auto named = [&](std::string_view part) { return contains(node.name, part); };
  if (!node.registered || named("ice") || named("glass")) return false;
  return node.drawtype != Drawtype::normal || named("leaves") || named("tree") || named("wood") || named("mushroom");
}

int get_surface(const Map& map, NodePos pos, int plus, int minus) {
  return first_node(map, pos, plus, minus).value_or(pos).y;
}

Ground get_surface_forced(const Map& map, NodePos pos, int plus, int minus) {
  const std::optional<NodePos> top = first_node(map, pos, plus, minus);
  if (!top) return {pos.y, pos.y};

  int steps = 0;
  for (; steps < kMaxDescent; ++steps) {
    const NodeDef& node = map.def(top->below(steps));
    if (!stands_on_ground(node) || (steps >= kStepsBeforeCobbleCounts && contains(node.name, "cobble"))) break;
  }
  return {top->y - steps, top->y};
}

}  // namespace hollowdeep
