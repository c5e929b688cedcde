#pragma once

#include "mods/default/default.h"

namespace hollowdeep::cake {

// A cake that is set down and eaten in six bites.
class Cake {
 public:
  Cake(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::cake
