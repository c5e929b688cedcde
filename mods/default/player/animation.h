#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// Picks the animation that fits what the player is doing.
void animate(Default& d, Player& player);

}  // namespace hollowdeep
