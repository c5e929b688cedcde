#pragma once

#include <functional>
#include <optional>

#include "engine/base/vec.h"

namespace hollowdeep {

// In a node definition's extras: takes the place of the removal actions when the node is only moved, as by a piston.
// For a node that pays out when it is destroyed.
struct OnMoved {
  std::function<void(NodePos from)> action;
};

// In a node definition's extras: a node that holds good only where it was set, which a piston neither pushes nor pulls.
struct StaysPut {};

// In a node definition's extras: one half of a node in two cells, whose dig takes the other half along. Where that
// other half stands, if it does; the dig rules ask for it as for the dug cell.
struct OtherHalf {
  std::function<std::optional<NodePos>(NodePos half)> at;
};

}  // namespace hollowdeep
