#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// Brings on the morning once everyone who is connected has lain in a bed for a while.
void skip_night(Default& d, double seconds);

// Holds a player who is in a bed still, or gets them up. True while they go on lying there.
bool keep_sleeping(Default& d, Player& player);

}  // namespace hollowdeep
