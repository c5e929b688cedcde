#pragma once

#include "mods/fishing/fishing.h"

namespace hollowdeep::fishing {

// Placed on water, the pole casts with the bait in the next slot. Used on anything else, it is set down.
void register_pole(Fishing& fishing);

}  // namespace hollowdeep::fishing
