#pragma once

#include "mods/rodi/rodi.h"

namespace hollowdeep::rodi {

// Both ends are left out. One that ends before it begins runs over midnight.
struct TimeWindow {
  double min = 0, max = 1;

  bool holds(double time) const { return max < min ? time < max || time > min : time > min && time < max; }
};

// Lets a kind appear by itself on top of some nodes. The tests are made in the node above.
struct SpawnRule {
  std::string name;
  std::vector<std::string> nodes;
  int room;  // the least number of `near` nodes in the 3 by 3 by 3 on top
  int light, light_min;
  int chance;  // one in so many nodes, in each round
  int aocnt;   // the most objects in the node's block and those around it
  int height;
  TimeWindow time{};
  bool underground = false;  // at any height, and below y 0 at any time
  std::vector<std::string> near{"air"};
  std::function<bool(NodePos above, Node node)> spawn_func{};
};

// Does nothing when the kind's setting ("sheep_spawn") is false.
void register_spawn(Rodi& rodi, SpawnRule rule);
void register_spawn_rules(Rodi& rodi);

}  // namespace hollowdeep::rodi
