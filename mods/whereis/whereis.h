#pragma once

#include "mods/default/default.h"

namespace hollowdeep::whereis {

// /whereis. Its privilege is not registered, and must be granted by name.
class Whereis {
 public:
  Whereis(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::whereis
