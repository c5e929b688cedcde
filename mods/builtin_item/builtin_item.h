#pragma once

#include "mods/default/default.h"

namespace hollowdeep::builtin_item {

// Puts the game's dropped item in place of the engine's. It ages, burns in lava and drifts with flowing water.
class BuiltinItem {
 public:
  // Worked out once for all items, which consult it in every step.
  struct Rules {
    double lifetime;  // seconds; 0 for ever
    NodeSet lava;
    ContentId flowing_water;
  };

  BuiltinItem(Engine& engine, Default& default_);

 private:
  const Rules rules_;
};

}  // namespace hollowdeep::builtin_item
