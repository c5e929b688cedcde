#pragma once

#include "mods/default/default.h"

namespace hollowdeep::vessels {

// Empty bottles and glasses to stand on things.
class Vessels {
 public:
  Vessels(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::vessels
