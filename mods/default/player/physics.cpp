#include "mods/default/player/physics.h"

namespace hollowdeep {
namespace {

// The game deals fall damage itself, from the stored tolerance, so the engine must never deal its own.
constexpr double kEngineFallTolerance = 5000;

}  // namespace

void ph_override(Default& d, Player& player, const PhysicsChange& change) {
  Physics& stored = d.player_physics[player];
  stored = {.speed = change.speed.value_or(stored.speed),
            .gravity = change.gravity.value_or(stored.gravity),
            .jump = change.jump.value_or(stored.jump),
            .sneak = change.sneak.value_or(stored.sneak),
            .sneak_glitch = change.sneak_glitch.value_or(stored.sneak_glitch),
            .fall_tolerance = change.fall_tolerance.value_or(stored.fall_tolerance),
            .attack_power = change.attack_power.value_or(stored.attack_power),
            .efficiency = change.efficiency.value_or(stored.efficiency)};
  player.physics = physics_in_force(d, player);
  player.physics.fall_tolerance = kEngineFallTolerance;
}

void set_physics_bonus(Default& d, Player& player, const PhysicsBonus& bonus) {
  if (bonus == d.physics_bonus.get(player)) return;
  d.physics_bonus[player] = bonus;
  ph_override(d, player, {});
}

Physics physics_in_force(const Default& d, PlayerName player) {
  Physics physics = d.player_physics.get(player);
  const PhysicsBonus bonus = d.physics_bonus.get(player);
  // Someone who is held still, as in a bed, stays so.
  if (physics.speed != 0) physics.speed += bonus.speed;
  if (physics.jump != 0) physics.jump += bonus.jump;
  physics.fall_tolerance += bonus.fall_tolerance;
  physics.attack_power += bonus.attack_power;
  physics.efficiency += bonus.efficiency;
  return physics;
}

}  // namespace hollowdeep
