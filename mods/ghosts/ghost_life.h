#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ghosts {

// For one who is a ghost already this only renews the HP limit.
void choose_ghost_life(Default& d, Player& player);
// For a ghost who has just joined.
void resume_ghost_life(Default& d, Player& player);
// Drops what the player carries where the death was, and costs slots of `main`. The ghost store is not returned.
void reincarnate_at_once(Default& d, Player& player);
// What both ways back have in common.
void return_to_life(Default& d, Player& player);

// In ghostly blocks.
int reincarnation_cost(const Default& d, PlayerName player);
void show_living_food_bar(Default& d, Player& player);

}  // namespace hollowdeep::ghosts
