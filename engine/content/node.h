#pragma once

#include <cstdint>

#include "engine/base/vec.h"

namespace hollowdeep {

// A node kind's number in this run. The world store keeps names, so ids may differ between runs.
using ContentId = std::uint16_t;
inline constexpr ContentId kAir = 0;
inline constexpr ContentId kIgnore = 1;  // what unloaded land reads as

struct Node {
  ContentId id = kAir;
  std::uint8_t param1 = 0;  // carried and stored for the game; light is worked out when asked, not kept here
  std::uint8_t param2 = 0;  // facing, wall mount or liquid level

  bool operator==(const Node&) const = default;
};

// A facing is 0 to 3 for +z, +x, -z, -x, plus 4 times the axis that the node's top points along (+y, +z, -z, +x, -x,
// -y). With `six_ways`, a direction that is mostly vertical gives a tilted facing.
int dir_to_facedir(Vec3 direction, bool six_ways = false);
NodePos facedir_to_dir(int facing);

// A wall mount names the side that the support is on: 0 to 5 for +y, -y, +x, -x, +z, -z.
int dir_to_wallmounted(Vec3 direction);
NodePos wallmounted_to_dir(int mount);

}  // namespace hollowdeep
