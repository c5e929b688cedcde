#pragma once

#include <functional>

#include "game/game.h"

namespace hollowdeep {

// The environment variable HOLLOWDEEP_KILL_IN_SAVE=POINT[:N] makes the program kill itself with SIGKILL at POINT
// (before_commit, after_commit or after_files) of its N-th commit, counting the start's as the first; N is 1 when
// left out. Tests use it to see what a kill at each point of a save leaves behind. Unset, it does nothing. Gives what
// to run before the world starts; throws std::invalid_argument for a value that it cannot read.
std::function<void(Game&)> kill_in_save_from_environment();

}  // namespace hollowdeep
