#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ghosts {

// The entity that every dig leaves behind, which is only there while a ghost is near, and the item that it yields.
void register_ghostly_blocks(Default& d);

}  // namespace hollowdeep::ghosts
