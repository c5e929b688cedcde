#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// Whether the player lacks the achievement and has all that it requires.
bool is_within_reach(const Default& default_, PlayerName player, const Achievement& achievement);

// Awards the achievements of a trigger that are within reach, `fit` the deed, and ask for no more than `count` of it.
void run_trigger(Default& default_, PlayerName player, std::string_view trigger, int count,
                 const std::function<bool(const Achievement&)>& fits);

// Counts a dig in `dug`, and awards the "dig" achievements that it completes.
void count_dig(Default& default_, const Player& digger, const std::string& node);

}  // namespace hollowdeep
