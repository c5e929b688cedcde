#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ghosts {

// In every step ghosts fade, leave their trail and have their HUD kept up to date.
void register_ghost_loop(Default& d);

}  // namespace hollowdeep::ghosts
