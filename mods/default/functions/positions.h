#pragma once

#include "engine/base/vec.h"

namespace hollowdeep {

// Facings 0 to 5 are +z, +x, -z, -x, up and down; any other gives no offset.
NodePos get_facedir_dir(int facing);
NodePos get_facedir_node(NodePos pos, int facing);
// Only the four horizontal facings are reversed.
NodePos get_anti_facedir_node(NodePos pos, int facing);

// Towards the support. Mounts 0 to 5 are up, down, +x, -x, +z and -z; any other gives no offset.
NodePos get_wallmounted_dir(int mount);
// Torches hand the offset to the level reader separately, so none is applied here.
inline NodePos get_wallmounted_node(NodePos pos, int /*mount*/) { return pos; }

double distance2d(Vec3 a, Vec3 b);
double distanceY(Vec3 a, Vec3 b);
// Whether a player at one of the points stands on the spot of the other.
bool VERY_close(Vec3 a, Vec3 b);

}  // namespace hollowdeep
