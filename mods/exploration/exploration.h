#pragma once

#include "mods/default/default.h"

namespace hollowdeep::exploration {

// The depth ranges: how a player unlocks them, where one who lacks them may not stay, and the barriers between them.
// Where each lets its holders dig is the dig handler's business.
class Exploration {
 public:
  Exploration(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::exploration
