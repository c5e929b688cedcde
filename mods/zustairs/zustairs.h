#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zustairs {

// Slabs, stairs, corner stairs and chiseled blocks.
class Zustairs {
 public:
  Zustairs(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::zustairs
