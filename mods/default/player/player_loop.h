#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// The clocks, the autosave, the night skip and each player's turn. It must be the first step hook of the game.
void register_player_loop(Default& d);

// /hud and /immortal.
void register_player_commands(Default& d);

}  // namespace hollowdeep
