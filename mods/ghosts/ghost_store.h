#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ghosts {

// Where a ghost's items wait: a detached inventory that no screen shows. It lives on through its mirror, `ginvs`.

// Makes the store afresh and fills it from the mirror.
void create_ghost_store(Default& d, const Player& player);
void save_ginv(Default& d, PlayerName player);
void load_ginv(Default& d, PlayerName player);

// Slot for slot where the store's slot is free. What an earlier ghost life left there stays, and the store grows
// rather than lose a stack.
void store_belongings(Default& d, Player& player);
// Gives back that share of each stored stack and empties the store. A share goes into its own slot where that is
// free, and never over what the player holds; what finds no room falls at the player's feet.
void return_belongings(Default& d, Player& player, int percent);

}  // namespace hollowdeep::ghosts
