#pragma once

#include "engine/map/map.h"

namespace hollowdeep::ghosts {

// The floor of 5 by 5 under a reincarnator and the four corner posts, two nodes high.
struct RevivalStructure {
  static constexpr int kCells = 33;

  int count = 0;  // of filled cells
  int value = 0;  // of their materials

  int percent_finished() const;
  int cmplt() const;  // the percent of a ghost's items that come back
};

RevivalStructure check_for_revival_struct(const Map& map, NodePos reincarnator);

}  // namespace hollowdeep::ghosts
