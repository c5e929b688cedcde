#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zuair {

// Bubbles in the middle of the screen, in place of the engine's breath bar. Does nothing with damage off.
class Zuair {
 public:
  explicit Zuair(Engine& engine);

 private:
  void add_bar(Player& player);
  void show_breath(Player& player) const;

  PerPlayer<int> air_hud_;
};

}  // namespace hollowdeep::zuair
