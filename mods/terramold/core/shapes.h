#pragma once

#include "mods/terramold/core/region.h"

// Shapes of one node, written in bulk. Each returns how many nodes it wrote.
namespace hollowdeep::terramold {

Count sphere(Map& map, NodePos centre, int radius, ContentId node, bool hollow);
Count dome(Map& map, NodePos centre, int radius, ContentId node, bool hollow);  // a bowl when the radius is negative
// A negative length covers the nodes before the base, and not the base itself.
Count cylinder(Map& map, NodePos base, Axis axis, int length, int radius, ContentId node, bool hollow);
Count pyramid(Map& map, NodePos base, Axis axis, int height, ContentId node);
Count spiral(Map& map, NodePos centre, int length, int height, int spacing, ContentId node);

}  // namespace hollowdeep::terramold
