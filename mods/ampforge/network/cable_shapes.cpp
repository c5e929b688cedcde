/*
 * Picks and builds the node form that makes a cable appear joined to its neighbours. A shape is a
 * sum of stub bits, and kStubs ties each bit to a direction for routing and boxes alike.
 */
#include "mods/ampforge/network/cable_shapes.h"

#include <bitset>

namespace hollowdeep::ampforge {
namespace {

struct Stub {
  NodePos direction;
  int bit;
};

// The bits follow the digit order of shape_code: stubs to -x and -y give 32 + 8 = 40, written
// "101000".
constexpr Stub kStubs[] = {{{-1, 0, 0}, 32}, {{1, 0, 0}, 16}, {{0, -1, 0}, 8},
                           {{0, 1, 0}, 4},   {{0, 0, -1}, 2}, {{0, 0, 1}, 1}};

void cable_autoroute(Map& map, NodePos pos) {
  const Cable* cable = map.def(pos).extras.find<Cable>();
  if (!cable) return;

  int shape = kUnconnected;
  for (const Stub& stub : kStubs) {
    const NodeDef& neighbour = map.def(pos + stub.direction);
    if (is_cable(neighbour) || neighbour.groups["energy"] == 1) shape |= stub.bit;
  }
  const Node old = map.get(pos);
  const ContentId routed = map.items().id(cable_id(cable->family, shape));
  // A cable that already fits is not swapped. Otherwise both params are carried over.
  if (routed != old.id) map.swap(pos, {routed, old.param1, old.param2});
}

}  // namespace

std::string shape_code(int shape) { return std::bitset<std::size(kStubs)>(shape).to_string(); }

std::string cable_id(std::string_view family, int shape) { return cat(family, '_', shape_code(shape)); }

NodeShape cable_boxes(int shape, double width) {
  const Vec3 corner = Vec3{width, width, width} / 2;
  const Box core{-corner, corner};
  if (shape == kUnconnected) return {.fixed = {core}};

  NodeShape boxes;
  for (const Stub& stub : kStubs) {
    if (!(shape & stub.bit)) continue;
    // Each stub is the core stretched to the node's face: at width 0.25, the -x box runs from -0.5
    // to 0.125.
    Box& box = boxes.fixed.emplace_back(core);
    for (int axis = 0; axis < 3; ++axis) {
      if (stub.direction[axis] < 0) box.min[axis] = -0.5;
      if (stub.direction[axis] > 0) box.max[axis] = 0.5;
    }
  }
  return boxes;
}

void cable_scanforobjects(Map& map, NodePos pos) {
  for (const Stub& stub : kStubs) cable_autoroute(map, pos + stub.direction);
  cable_autoroute(map, pos);
}

}  // namespace hollowdeep::ampforge
