#pragma once

#include "mods/default/default.h"

namespace hollowdeep::sponge {

// Sponges, which keep the nodes around them dry for as long as they stand.
class Sponge {
 public:
  Sponge(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::sponge
