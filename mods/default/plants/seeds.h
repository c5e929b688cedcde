#pragma once

#include "engine/server/engine.h"

namespace hollowdeep {

// The place action of a seed: sets `plant` on top of tilled soil, that of group `soil` 2 or more, for one of the stack.
// A node with a right-click action gets the click instead, unless the player sneaks.
void place_seed(Engine& engine, ItemStack& stack, Player& placer, const Pointed& pointed, std::string_view plant);

// Whether the top of a node is pointed at, with room above it for a plant.
bool points_at_free_top(const Map& map, const Pointed& pointed);

}  // namespace hollowdeep
