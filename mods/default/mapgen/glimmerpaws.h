#pragma once

#include "engine/map/map.h"

namespace hollowdeep {

// A head at `pos` and a rainbow tail of `length` nodes in the direction of the facing.
void make_glimmerpaw(Map& map, NodePos pos, int facing, int length);
// One chunk in 200 gets one, far above and far below the surface.
void generate_glimmerpaws(Map& map, std::uint64_t seed, const Area& chunk);

}  // namespace hollowdeep
