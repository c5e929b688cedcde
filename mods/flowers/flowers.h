#pragma once

#include "mods/default/default.h"

namespace hollowdeep::flowers {

// The meadow flowers with their dyes, and the moonflower.
class Flowers {
 public:
  Flowers(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::flowers
