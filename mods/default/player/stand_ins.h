#pragma once

#include "mods/default/default.h"

// The least that makes the game playable without the units that own these things.
namespace hollowdeep {

// For the depth ranges: lets every player dig near the surface.
void stand_in_for_depth_ranges(Default& d);

}  // namespace hollowdeep
