#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zupanes {

// Panels, fences and walls, which reach out to the solid nodes beside them.
class Zupanes {
 public:
  Zupanes(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::zupanes
