#pragma once

#include "mods/ampforge/ampforge.h"

namespace hollowdeep::ampforge {

// The cable families, and the hooks that re-route them when a machine comes or goes.
void register_cables(Ampforge& a);

}  // namespace hollowdeep::ampforge
