/*
 * Looks up unit offsets for facing and mount numbers, and measures distances with height kept
 * apart.
 */
#include "mods/default/functions/positions.h"

namespace hollowdeep {
namespace {

constexpr NodePos kFacings[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
constexpr NodePos kMounts[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

NodePos offset_from(const NodePos (&offsets)[6], int index) {
  // Any other index gives the zero offset, so a position added to it stays where it is.
  return index >= 0 && index < 6 ? offsets[index] : NodePos{};
}

}  // namespace

NodePos get_facedir_dir(int facing) { return offset_from(kFacings, facing); }

NodePos get_facedir_node(NodePos pos, int facing) { return pos + get_facedir_dir(facing); }

NodePos get_anti_facedir_node(NodePos pos, int facing) {
  const NodePos ahead = get_facedir_dir(facing);
  // Facing 1 turns from +x to -x, while facing 4 still points up.
  return pos + NodePos{-ahead.x, ahead.y, -ahead.z};
}

NodePos get_wallmounted_dir(int mount) { return offset_from(kMounts, mount); }

double distance2d(Vec3 a, Vec3 b) { return length({a.x - b.x, 0, a.z - b.z}); }

double distanceY(Vec3 a, Vec3 b) { return std::abs(a.y - b.y); }

// The limits apply separately: 1.3 aside and 1.9 up still counts, though the straight distance is
// about 2.3.
bool VERY_close(Vec3 a, Vec3 b) { return distance2d(a, b) < 1.31 && distanceY(a, b) < 2; }

}  // namespace hollowdeep
