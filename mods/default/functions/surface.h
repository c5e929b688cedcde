#pragma once

#include "engine/map/map.h"

namespace hollowdeep {

// The height of the first node that is not air, from `plus` above the position down to `minus` below it; the position's
// own height when there is none. It loads nothing, and land that is not loaded counts as a node.
int get_surface(const Map& map, NodePos pos, int plus = 50, int minus = 200);

// Trees, plants, liquids, wooden buildings and air: whatever is not ground itself.
bool stands_on_ground(const NodeDef& node);

struct Ground {
  int y;    // of the ground
  int top;  // of whatever stands highest on it
};

// Like get_surface, but it goes on down through trees, plants, liquids and wooden buildings. Its node sets are made
// once, for a caller that looks down many columns, and they take in the nodes that are registered later.
class ForcedSurface {
 public:
  explicit ForcedSurface(const Items& items);

  bool stands_on_ground(Node node) const { return standing_.contains(node); }
  Ground operator()(const Map& map, NodePos pos, int plus = 50, int minus = 200) const;

 private:
  NodeSet standing_, cobble_;
};

}  // namespace hollowdeep
