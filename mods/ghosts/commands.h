#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ghosts {

// The operator's aids for trying the ghost life out.
void register_commands(Default& d);

}  // namespace hollowdeep::ghosts
