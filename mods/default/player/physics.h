#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

struct PhysicsChange {
  std::optional<double> speed, gravity, jump;
  std::optional<bool> sneak, sneak_glitch;
  std::optional<double> fall_tolerance, attack_power, efficiency;
};

// Stores the given fields in `player_physics` and hands the engine the whole record. Effects combine by multiplying the
// stored value, and end by dividing it: ph_override(d, player, {.speed = d.player_physics[player].speed * 1.3}).
void ph_override(Default& d, Player& player, const PhysicsChange& change);

// Replaces what is added on top of the stored values.
void set_physics_bonus(Default& d, Player& player, const PhysicsBonus& bonus);
// The stored values with the bonus.
Physics physics_in_force(const Default& d, PlayerName player);

}  // namespace hollowdeep
