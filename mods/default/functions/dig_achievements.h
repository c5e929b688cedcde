#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// Counts a dig in `dug`, and awards the "dig" achievements that it completes.
void count_dig(Default& default_, const Player& digger, const std::string& node);

}  // namespace hollowdeep
