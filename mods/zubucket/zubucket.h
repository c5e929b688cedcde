#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zubucket {

// Buckets that scoop and pour liquid sources, and the CO2 that one of them holds.
class Zubucket {
 public:
  Zubucket(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::zubucket
