#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// Gathers the height that a player in the air has lost, and charges for it in the step after the landing. It goes by
// `jumped` and `oldpos` as the previous step left them.
void apply_fall_damage(Default& d, Player& player);

}  // namespace hollowdeep
