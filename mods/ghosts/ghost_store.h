#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ghosts {

// Where a ghost's items wait: a detached inventory that no screen shows. It lives on through its mirror, `ginvs`.

// Makes the store afresh and fills it from the mirror.
void create_ghost_store(Default& d, const Player& player);
void save_ginv(Default& d, PlayerName player);
void load_ginv(Default& d, PlayerName player);

// Slot for slot, over whatever an earlier ghost life left there.
void store_belongings(Default& d, Player& player);
// Replaces what the player carries with that share of each stored stack, and empties the store.
void return_belongings(Default& d, Player& player, int percent);

}  // namespace hollowdeep::ghosts
