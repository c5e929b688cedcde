/*
 * Turns directions into the facing and wall-mount numbers that a node stores, and those numbers
 * back into unit directions.
 */
#include "engine/content/node.h"

namespace hollowdeep {

int dir_to_facedir(Vec3 direction, bool six_ways) {
  const double x = std::abs(direction.x), y = std::abs(direction.y), z = std::abs(direction.z);
  // A tie between x and z goes to z, and a tilt needs y to be strictly the longest, so a zero
  // vector gives 0.
  const int level = x > z ? (direction.x < 0 ? 3 : 1) : (direction.z < 0 ? 2 : 0);
  if (!six_ways || y <= x || y <= z) return level;

  // The level facing, tipped forward or back until it points straight down or up.
  constexpr int kDown[] = {4, 13, 10, 19}, kUp[] = {8, 17, 6, 15};
  return direction.y < 0 ? kDown[level] : kUp[level];
}

NodePos facedir_to_dir(int facing) {
  constexpr NodePos kEast{1, 0, 0}, kUp{0, 1, 0}, kNorth{0, 0, 1};
  constexpr NodePos kDirections[6][4] = {
      {kNorth, kEast, -kNorth, -kEast}, {-kUp, kEast, kUp, -kEast},   {kUp, kEast, -kUp, -kEast},
      {kNorth, -kUp, -kNorth, kUp},     {kNorth, kUp, -kNorth, -kUp}, {kNorth, -kEast, -kNorth, kEast},
  };
  // Keeps the low five bits, then wraps 24 to 31 onto 0 to 7, so any int stays inside the table:
  // 29 becomes 5, which is row 1, entry 1, east.
  const unsigned index = unsigned(facing) % 32 % 24;
  return kDirections[index / 4][index % 4];
}

int dir_to_wallmounted(Vec3 direction) {
  const double x = std::abs(direction.x), y = std::abs(direction.y), z = std::abs(direction.z);
  if (y > x && y > z) return direction.y < 0 ? 1 : 0;
  if (x > z) return direction.x < 0 ? 3 : 2;
  return direction.z < 0 ? 5 : 4;
}

NodePos wallmounted_to_dir(int mount) {
  constexpr NodePos kDirections[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  // Likewise 6 and 7 wrap to 0 and 1.
  return kDirections[unsigned(mount) % 8 % 6];
}

}  // namespace hollowdeep
