#pragma once

#include <functional>

#include "engine/base/vec.h"

namespace hollowdeep {

// In a node definition's extras: takes the place of the removal actions when the node is only moved, as by a piston.
// For a node that pays out when it is destroyed.
struct OnMoved {
  std::function<void(NodePos from)> action;
};

// In a node definition's extras: a node that holds good only where it was set, which a piston neither pushes nor pulls.
struct StaysPut {};

}  // namespace hollowdeep
