#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// Starts the measuring of falls and walks afresh where the player is.
void forget_fall(Default& d, const Player& player);

// Whatever moves a player (a command, a pad, a portal, a bed, a mob) does so with set_pos, and the way there then
// counts as neither a fall nor a walk. A fall that had already landed is paid for first, where it landed, and one whom
// that kills is not moved; a fall still in the air is forgiven.
void register_teleports(Default& d);

}  // namespace hollowdeep
