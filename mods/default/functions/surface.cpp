/*
 * Finds the top node of a column with a line of sight straight down, and from there can walk on
 * down to the ground.
 */
#include "mods/default/functions/surface.h"

namespace hollowdeep {
namespace {

constexpr int kMaxDescent = 51;
// Cobble in a shape that is not a full cube is passed in the top two nodes, but ends the descent
// from the third on.
constexpr int kStepsBeforeCobbleCounts = 2;

std::optional<NodePos> first_node(const Map& map, NodePos pos, int plus, int minus) {
  return map.sight_blocker(pos.above(plus), pos.below(minus));
}

}  // namespace

bool stands_on_ground(const NodeDef& node) {
  const auto named = [&](std::string_view part) { return contains(node.name, part); };
  // Tested first, so ice and glass are ground whatever their drawtype.
  if (!node.registered || named("ice") || named("glass")) return false;
  return node.drawtype != Drawtype::normal || named("leaves") || named("tree") || named("wood") || named("mushroom");
}

int get_surface(const Map& map, NodePos pos, int plus, int minus) {
  return first_node(map, pos, plus, minus).value_or(pos).y;
}

// The qualified call is needed because the member of the same name hides the free function.
ForcedSurface::ForcedSurface(const Items& items)
    : standing_(items.where([](const NodeDef& def) { return hollowdeep::stands_on_ground(def); })),
      cobble_(items.containing("cobble")) {}

Ground ForcedSurface::operator()(const Map& map, NodePos pos, int plus, int minus) const {
  const std::optional<NodePos> top = first_node(map, pos, plus, minus);
  if (!top) return {pos.y, pos.y};

  int steps = 0;
  for (; steps < kMaxDescent; ++steps) {
    const Node node = map.get(top->below(steps));
    if (!standing_.contains(node) || (steps >= kStepsBeforeCobbleCounts && cobble_.contains(node))) break;
  }
  // With the top at 20 and six nodes of tree, the walk stops at step 6 and the ground is 14.
  return {top->y - steps, top->y};
}

}  // namespace hollowdeep
