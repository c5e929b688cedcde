#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::ghosts {

void register_ectoplasm(Engine& engine);

// Counts a ghost's pass on the node below `feet`. Ground that has seen enough of them is coated with ectoplasm.
void wear_in_trail(Map& map, NodePos feet);

}  // namespace hollowdeep::ghosts
