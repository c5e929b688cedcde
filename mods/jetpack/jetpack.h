#pragma once

#include "mods/default/default.h"

namespace hollowdeep::jetpack {

// The electric jetpack, and the flight of those who wear one and of ghosts, who need none.
class Jetpack {
 public:
  Jetpack(Engine& engine, Default& default_);

 private:
  void take_turn(Player& player);
  void fly(Player& player);
  void end_flight(Player& player);

  Default& d_;
  PlayerFlags need_to_stop_;  // a flight has changed the physics; landing does not end it
};

}  // namespace hollowdeep::jetpack
