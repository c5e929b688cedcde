#pragma once

#include "engine/content/items.h"

namespace hollowdeep {

class Map;

// Runs the right-click action of the node aimed at. False when there is none, so a place action may go on to place.
bool run_rightclick_action(const Map& map, ItemStack& stack, Player& player, const Pointed& pointed);

}  // namespace hollowdeep
