#pragma once

#include "mods/default/default.h"

namespace hollowdeep::game_rules {

// The rule book, which every player is given once.
class GameRules {
 public:
  GameRules(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::game_rules
