#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ruzevavi {

// Tools for administrators, /spawn, the list of players and the starter chest.
class AdminTools {
 public:
  AdminTools(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::ruzevavi
