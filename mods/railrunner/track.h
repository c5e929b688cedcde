#pragma once

#include "engine/map/map.h"
#include "engine/objects/player.h"

namespace hollowdeep::railrunner {

enum class Switch { none, left, right };

struct Way {
  NodePos direction{};           // each part -1, 0 or 1; all 0 where the track ends
  Switch thrown = Switch::none;  // set when the rider's key chose it

  explicit operator bool() const { return direction != NodePos{}; }
};

bool is_rail(const Map& map, NodePos pos);
// Along the stronger horizontal axis; a tie goes to z.
NodePos velocity_to_dir(Vec3 velocity);

// The side that the rider asks for, else straight on, left or right. The side just turned to is barred, so that a held
// key does not turn the cart twice.
Way get_rail_direction(const Map& map, Vec3 pos, NodePos heading, const Controls& keys = {},
                       Switch old_switch = Switch::none);

}  // namespace hollowdeep::railrunner
