#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// Starts the measuring of falls and walks afresh where the player is.
void forget_fall(Default& d, const Player& player);

// Takes the player off any vehicle and to `pos`. The way there counts as neither a fall nor a walk.
void teleport(Default& d, Player& player, Vec3 pos);

}  // namespace hollowdeep
