#pragma once

#include "mods/rodi/mob.h"

namespace hollowdeep::rodi {

Vec3 facing(const Mob& mob);  // level, and one node long
void turn_towards(Mob& mob, Vec3 point);

double height_of(const Mob& mob);
Vec3 foot_point(const Mob& mob);
Vec3 top_point(const Mob& mob);

double get_velocity(const Mob& mob);  // the horizontal speed
// Along its yaw, at the speed of its state unless one is given.
void set_velocity(Mob& mob, std::optional<double> speed = {});
void set_animation(Mob& mob);
void apply_state(Mob& mob);  // both of these

// Only from support, and not during another jump.
void jump(Mob& mob, double height = 5);
// Jumps if the node one ahead of `probe` is a step with room above it.
void jump_at_step(Mob& mob, Vec3 probe);
// Throws the mob back for a moment, the way that `by` is turned.
void hit(Mob& mob, const Object& by, double height = 3);

}  // namespace hollowdeep::rodi
