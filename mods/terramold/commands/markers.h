#pragma once

#include "mods/terramold/terramold.h"

namespace hollowdeep::terramold {

void register_markers(Terramold& terramold);

// Redraws the marker of position 1 or 2, and the walls.
void mark_pos(Terramold& terramold, PlayerName player, int number);
void mark_region(Terramold& terramold, PlayerName player);
void unmark(Terramold& terramold, PlayerName player);

}  // namespace hollowdeep::terramold
