/*
 * Answers where a cart goes next by looking at the rails round its node. It keeps no state; the
 * caller passes in the side it last turned to.
 */
#include "mods/railrunner/track.h"

#include "mods/default/functions/numbers.h"

namespace hollowdeep::railrunner {
namespace {

// Tries the level rail first, then the one above, then the one below. With only_down, a rail that
// climbs is ignored.
Way check_front_up_down(const Map& map, NodePos pos, NodePos heading, bool only_down) {
  for (const int rise : {0, 1, -1}) {
    const NodePos step{heading.x, rise, heading.z};
    if ((rise != 1 || !only_down) && is_rail(map, pos + step)) return {step};
  }
  return {};
}

}  // namespace

bool is_rail(const Map& map, NodePos pos) { return map.def(pos).groups["rail"]; }

NodePos velocity_to_dir(Vec3 v) {
  return std::abs(v.x) > std::abs(v.z) ? NodePos{get_sign(v.x), get_sign(v.y), 0}
                                       : NodePos{0, get_sign(v.y), get_sign(v.z)};
}

Way get_rail_direction(const Map& map, Vec3 pos, NodePos heading, const Controls& keys, Switch old_switch) {
  const NodePos at = node_at(pos);
  const auto turn = [&](Switch side) -> Way {
    // A turn needs a heading along exactly one horizontal axis.
    if (side == old_switch || (heading.x == 0) == (heading.z == 0)) return {};
    // A quarter turn: heading (1, 0, 0) has (0, 0, 1) on its left and (0, 0, -1) on its right.
    const NodePos left{-heading.z, 0, heading.x};
    return check_front_up_down(map, at, side == Switch::left ? left : -left, true);
  };

  if (const Way way = turn(Switch::left); way && keys.left) return {way.direction, Switch::left};
  if (const Way way = turn(Switch::right); way && keys.right) return {way.direction, Switch::right};
  if (const Way way = check_front_up_down(map, at, heading, false)) return way;
  if (const Way way = turn(Switch::left)) return way;
  return turn(Switch::right);
}

}  // namespace hollowdeep::railrunner
