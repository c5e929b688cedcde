#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ghosts {

// The screen is never shown over the choice of those in `choosing`, which must outlast the node.
void register_reincarnator(Default& d, const PlayerFlags& choosing);

// The buttons "Charge" and "Reincarnate".
void answer_reincarnator(Default& d, const Submission& submission, NodePos pos);

}  // namespace hollowdeep::ghosts
