#pragma once

#include "mods/default/default.h"

namespace hollowdeep::railrunner {

// Rails, and the carts that run on them.
class Railrunner {
 public:
  Railrunner(Engine& engine, Default& default_);
};

void register_cart(Default& default_);

}  // namespace hollowdeep::railrunner
