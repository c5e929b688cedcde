#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// The survival screen. It has the summon button once the player has rescued Wikki.
Form get_default_fs(const Default& d, PlayerName player);

// `start` is the first item shown, counted from 0.
Form get_creative_fs(const Default& d, PlayerName player, int start, int page, int page_count);

}  // namespace hollowdeep
