#pragma once

#include "mods/default/default.h"

namespace hollowdeep::nether {

// The top of the nether, which reaches down to -8000.
inline constexpr int NETHER_DEPTH = -5005;

// The nether's materials, and the portals that lead there and back. It turns the ores of earlier units into its own,
// so it loads after them.
class Nether {
 public:
  Nether(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::nether
