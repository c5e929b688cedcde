#pragma once

#include "mods/default/default.h"

namespace hollowdeep::nether {

// The portal node, the fragment that lights a frame, and the journey of whoever stands in one.
void register_portals(Default& d);

}  // namespace hollowdeep::nether
