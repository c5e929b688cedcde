#pragma once

#include "mods/default/default.h"

namespace hollowdeep::fishing {

// Bait and fish.
class Fishing {
 public:
  Fishing(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::fishing
