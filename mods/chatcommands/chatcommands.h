#pragma once

#include "mods/default/default.h"

namespace hollowdeep::chatcommands {

// /time, which also reads the clock and counts towards an achievement.
class TimeCommand {
 public:
  TimeCommand(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::chatcommands
