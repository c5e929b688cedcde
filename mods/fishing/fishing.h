#pragma once

#include "mods/default/default.h"

namespace hollowdeep::fishing {

// The pole, its bait and bobbers, and the fish.
struct Fishing {
  Fishing(Engine& engine, Default& default_);

  Engine& engine;
  const bool WEAR_OUT;                 // casting wears the pole; the setting "fishing_wear_out", on unless it is set
  PlayerFlags pused;                   // the button that cast is still down
  PerPlayer<ObjectId> placed_bobbler;  // of the latest cast
};

}  // namespace hollowdeep::fishing
