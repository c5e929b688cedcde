#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zufeats {

// Slides a notice of the achievement onto the player's screen, and takes it away again.
void show_toast(Default& d, Player& player, const Achievement& achievement);

}  // namespace hollowdeep::zufeats
