#pragma once

#include <optional>
#include <vector>

#include "engine/base/vec.h"

namespace hollowdeep {

class Map;

struct PathLimits {
  int search_distance = 0;  // from the start, on each axis; at most 256
  int max_jump = 0;
  int max_drop = 0;
};

// A shortest walk by the four horizontal neighbours, as the nodes that the walker's feet pass through, both ends
// included. An end that lies in a walkable node (a slab) is taken one node up, and one in mid-air is let down by up to
// `max_drop`. Unloaded land is neither crossed nor stood on.
std::optional<std::vector<NodePos>> find_path(const Map& map, NodePos from, NodePos to, PathLimits limits);

}  // namespace hollowdeep
