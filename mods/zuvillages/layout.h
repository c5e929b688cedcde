#pragma once

#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/vec.h"

namespace hollowdeep::zuvillages {

inline constexpr int kSquareSide = 51;
inline constexpr int kMostDropToGround = 20;  // over deeper ground things float at the origin's height

struct BuildingKind {
  std::string_view label;
  int l, w, h;  // along x, along z, and up
  int yo;       // from the base to the blueprint's lowest layer
  int wi;       // the inset of the space that is cleared
  std::string_view file;
};

struct Room : BuildingKind {
  int x = -1, z = -1;  // of the corner, from the village's origin
  int real_y = 0;      // the base: the top of the foundation
  bool in_air = false;

  bool covers(NodePos offset) const { return offset.x >= x && offset.x <= x + l && offset.z >= z && offset.z <= z + w; }
};

struct Village {
  NodePos origin;
  std::vector<Room> rooms;

  NodePos at_height(NodePos offset, int y) const { return {origin.x + offset.x, y, origin.z + offset.z}; }
  NodePos base_of(const Room& room) const { return at_height({room.x, 0, room.z}, room.real_y); }
};

// The inn, and then rows of the table, each at most once.
std::vector<Room> generate_rooms(Random& random, int count);
// Puts the first in the middle. Those that find no free corner are left out.
std::vector<Room> choose_placement(Random& random, std::vector<Room> rooms);

}  // namespace hollowdeep::zuvillages
