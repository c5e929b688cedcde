#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// The clocks, the autosave, the night skip and each player's turn. It must be the first step hook of the game.
void register_player_loop(Default& d);

// Held at full HP (at the death choice, or while reading a help screen), every turn; harm that leaves the player alive
// does not land meanwhile.
void hold_at_full_hp(Default& d, Player& player, bool held);

// /hud and /immortal.
void register_player_commands(Default& d);

}  // namespace hollowdeep
