#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ghosts {

// In every step ghosts fade, leave their trail and have their HUD kept up to date.
void register_ghost_loop(Default& d);

// How many seconds the ghost has left before its life runs out and it is offered the death choice again; none when it
// does not fade.
std::optional<double> ghost_life_left(const Default& d, const Player& ghost);

}  // namespace hollowdeep::ghosts
