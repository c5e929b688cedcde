#pragma once

#include "mods/default/default.h"

namespace hollowdeep::quartz {

// The nether's quartz ore and the blocks made of it. Ores are laid in order, so it loads after the nether.
class Quartz {
 public:
  Quartz(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::quartz
