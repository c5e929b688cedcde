#pragma once

#include "engine/map/map.h"

namespace hollowdeep {

// Builds the stone floor over the origin, with its reincarnator and four stairways, when this new chunk is the lowest
// over the origin that lies wholly above y 1 and no platform stands there yet.
void offer_spawn_platform(Map& map, const Area& chunk);

}  // namespace hollowdeep
