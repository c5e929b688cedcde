#pragma once

#include "mods/default/default.h"

// The sort buttons. They close gaps and merge like stacks in the player's pack, keeping the order in which the items
// first appear, and never touch the hotbar.
namespace hollowdeep {

int player_get_inv_width(Default& d, PlayerName player);
void player_set_inv_width(Default& d, PlayerName player, int width);

// The scratch list through which the player's stacks are sorted.
void create_sorting_inventory(Default& d, const Player& player);

void sort_rows(Default& d, Player& player);
void sort_columns(Default& d, Player& player);
void sort_pack(Default& d, Player& player);

}  // namespace hollowdeep
