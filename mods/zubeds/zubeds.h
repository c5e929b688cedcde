#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zubeds {

// The two-node bed. It only marks who lies down; the base unit's player loop holds sleepers still and skips the night.
class Zubeds {
 public:
  Zubeds(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::zubeds
