#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zuhunger {

// In `hunger_timers`, makes the next step clear away whatever a poisoning has left.
inline constexpr double kPoisoningOver = -1;

inline bool is_poisoned(const Default& d, PlayerName player) {
  return d.hunger_timers.get(player, kPoisoningOver) >= 0;
}

// Tires, heals, poisons and starves the players, and keeps the `jumped` and `oldpos` that fall damage reads.
void register_hunger_loop(Default& d);

}  // namespace hollowdeep::zuhunger
