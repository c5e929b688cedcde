#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zuhunger {

// Once a step. A double tap of the forward key starts a sprint, which lasts until shortly after the key is let go.
void watch_sprint_keys(Default& d, Player& player);

// For a join, which brings fresh physics with no boost in them to take away.
void forget_sprint(Default& d, PlayerName player);

}  // namespace hollowdeep::zuhunger
