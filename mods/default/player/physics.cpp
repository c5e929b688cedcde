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
  player.physics = stored;
  player.physics.fall_tolerance = kEngineFallTolerance;
}

}  // namespace hollowdeep
