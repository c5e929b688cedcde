#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zutools {

// The hand and the tools. They are rated against the nodes that are registered before this unit loads.
class Zutools {
 public:
  Zutools(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::zutools
