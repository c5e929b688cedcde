#pragma once

#include "mods/default/default.h"

namespace hollowdeep::fire {

// The flame that flint and steel lights. It shines and hurts until it burns out, and never spreads.
class Fire {
 public:
  Fire(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::fire
