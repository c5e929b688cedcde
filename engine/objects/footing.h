#pragma once

#include <functional>

#include "engine/map/map.h"

namespace hollowdeep {

// Whether a body put somewhere stands there unhurt: something under it holds it up, or it is in water, and nothing
// that it is in or touches harms it. The engine knows what its nodes do (`damage_per_second`, `drowning`); what a
// game makes hurt by touching it, the game says through `hurts`.
class Footing {
 public:
  // How far a body may drop onto what holds it: a fall this short costs nothing.
  static constexpr double kShortDrop = 1.5;

  explicit Footing(const Map& map) : map_(map) {}

  // Whether what lies around feet at `pos` hurts a body by touching it. Nothing does, unless the game says so.
  std::function<bool(Vec3 feet)> hurts = [](Vec3) { return false; };

  // Where the feet of `body`, put at `pos`, come to rest: on the highest walkable top under it no further down than
  // `drop`, or where its feet first are in a liquid on the way, if it swims. A body that does not swim sinks to the
  // bottom. Nothing where it would fall further.
  std::optional<Vec3> rest(const Box& body, Vec3 pos, double drop = kShortDrop, bool swims = true) const;
  // Whether a body there is in no harmful node, touches none, and has no drowning node at its head.
  bool unhurt(const Box& body, Vec3 pos) const;
  // Whether a harmful node lies in `placed`, a box in the world, or what lies around its bottom hurts by touching it.
  bool in_harm(const Box& placed) const;
  // Whether what a body at `pos` stands on or swims in, half a node under its feet, harms it: lava to swim up through
  // holds nobody up.
  bool over_harm(const Box& body, Vec3 pos) const {
    Box placed = body.moved(pos);
    placed.min.y -= 0.5;
    return in_harm(placed);
  }
  bool stands_unhurt(const Box& body, Vec3 pos, bool swims = true) const {
    const std::optional<Vec3> at = rest(body, pos, kShortDrop, swims);
    return at && unhurt(body, *at) && !over_harm(body, *at);
  }
  // The top of the highest walkable node box under the footprint of `body` at `pos` between `lowest` and its feet.
  std::optional<double> ground_under(const Box& body, Vec3 pos, double lowest) const;

 private:
  bool holds_harmful_node(const Box& placed) const;

  const Map& map_;
};

}  // namespace hollowdeep
