#pragma once

#include "mods/default/default.h"

namespace hollowdeep::boats {

// The rowing boat.
class Boats {
 public:
  Boats(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::boats
