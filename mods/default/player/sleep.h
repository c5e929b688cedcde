#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// The night, as times of day, in which beds can be slept in.
inline constexpr double kDusk = 0.805, kDawn = 0.2;

// Brings on the morning once everyone who is connected has lain in a bed for a while.
void skip_night(Default& d, double seconds);

// Holds a player who is in a bed still, or gets them up. True while they go on lying there.
bool keep_sleeping(Default& d, Player& player);

}  // namespace hollowdeep
