/*
 * Turns a mob's state and yaw into velocity, acceleration and animation. Changing the state moves
 * nothing by itself; apply_state has to follow. A jump or a knock-back takes over the velocity,
 * marks the mob busy, and leaves a delayed call that puts the earlier velocity back and clears the
 * mark.
 */
#include "mods/rodi/movement.h"

#include "mods/rodi/projectile.h"

namespace hollowdeep::rodi {
namespace {

constexpr double kJumpSeconds = 0.5;
constexpr double kKnockBackSeconds = 0.3;
constexpr double kKnockBackSpeed = 3;

// The states not listed, such as attack and jump, keep the horizontal speed that the mob already
// has.
double speed_of_state(const Mob& mob) {
  switch (mob.state) {
    case State::stand:
    case State::mine:
      return 0;
    case State::run:
      return mob.kind.run_velocity;
    case State::walk:
    case State::sit:
      return mob.kind.walk_velocity;
    default:
      return get_velocity(mob);
  }
}

// A swimmer rises slowly while it is deep, and faster near the surface.
double vertical_speed(const Mob& mob) {
  // Out of deep water, a wading mob is held level and a dry one keeps its present rise or fall. In
  // deep water the node a quarter above the top point decides: 0.1 if it is liquid, else 0.25.
  if (!mob.in_water2) return mob.in_water ? 0 : mob.velocity().y;
  return mob.rodi.liquids.contains(mob.engine.map.get(node_at(raised(top_point(mob), 0.25)))) ? 0.1 : 0.25;
}

// When jumps or knock-backs overlap, the later one remembers a rise. Nothing would ever end that for a mob that flies.
void resume(Mob& mob, Vec3 velocity) {
  if (mob.kind.flying) velocity.y = 0;
  mob.set_velocity(velocity);
  mob.busy = false;
}

}  // namespace

// Yaw 0 looks along +z and a quarter turn along -x. The atan2 in turn_towards is the inverse of
// this, so the two must change together.
Vec3 facing(const Mob& mob) { return {-std::sin(mob.yaw()), 0, std::cos(mob.yaw())}; }

void turn_towards(Mob& mob, Vec3 point) {
  const Vec3 way = point - mob.pos();
  // A point straight above or below gives no direction, so the mob keeps its yaw.
  if (way.x != 0 || way.z != 0) mob.set_yaw(std::atan2(-way.x, way.z));
}

// For a box 1.8 high, the foot point lies 0.3 below the mob's position and the top point 1.2 above
// it.
double height_of(const Mob& mob) { return mob.kind.collisionbox.max.y - mob.kind.collisionbox.min.y; }
Vec3 foot_point(const Mob& mob) { return raised(mob.pos(), -height_of(mob) / 6); }
Vec3 top_point(const Mob& mob) { return raised(mob.pos(), height_of(mob) * 2 / 3); }

double get_velocity(const Mob& mob) { return std::hypot(mob.velocity().x, mob.velocity().z); }

void set_velocity(Mob& mob, std::optional<double> speed) {
  const double forward = speed.value_or(speed_of_state(mob));
  // Set on every call, so that gravity returns once a mob has left the water.
  mob.set_acceleration(mob.kind.flying || mob.in_water ? Vec3{} : kGravity);
  mob.set_velocity(raised(facing(mob) * forward, vertical_speed(mob)));
}

void set_animation(Mob& mob) {
  using A = MobAnimations;
  // Indexed by the number of the state, so the order must match State; attack plays `punch`. A
  // state without frames leaves the current animation running.
  constexpr std::optional<Vec2> A::*kByState[] = {&A::stand, &A::walk, &A::run,       &A::punch,
                                                  &A::jump,  &A::mine, &A::mine_walk, &A::sit};
  const MobAnimations& animations = mob.kind.animation;
  if (const std::optional<Vec2>& frames = animations.*kByState[int(mob.state)])
    mob.animation = {*frames, mob.state == State::run ? animations.speed_run : animations.speed_normal, 0};
}

void apply_state(Mob& mob) {
  set_velocity(mob);
  set_animation(mob);
}

void jump(Mob& mob, double height) {
  // Looks half a node below the bottom of the box: with a bottom at -1, that is 1.5 below the
  // position.
  const NodePos support = node_at(raised(mob.pos(), mob.kind.collisionbox.min.y - 0.5));
  if (mob.state == State::jump || mob.engine.map.get(support).id == kAir) return;

  const Vec3 velocity = mob.velocity();
  mob.set_velocity({velocity.x, height, velocity.z});
  const State before = std::exchange(mob.state, State::jump);
  set_animation(mob);
  mob.busy = true;

  // `velocity` was read before the leap, so the jump's own rise is not restored. The state goes
  // back to `before` as well, even if something changed it in the air.
  mob.engine.after(kJumpSeconds, mob, [velocity, before](Mob& mob) {
    // Nothing else would stop an animal whose flight ended while it was in the air.
    const bool flight_is_over = before == State::run && mob.mob_type != MobType::hostile && !mob.aggressor;
    resume(mob, velocity);
    mob.state = flight_is_over ? State::walk : before;
    set_animation(mob);
  });
}

// Both nodes must be registered: next to an unknown one the mob stays down.
void jump_at_step(Mob& mob, Vec3 probe) {
  const NodePos ahead = node_at(probe + facing(mob));
  const NodeDef& step = mob.engine.map.def(ahead);
  if (!step.registered || !step.walkable) return;
  if (const NodeDef& above = mob.engine.map.def(ahead.above()); above.registered && !above.walkable) jump(mob);
}

void hit(Mob& mob, const Object& by, double height) {
  const double angle =
      by.is_player() ? static_cast<const Player&>(by).look_yaw() : static_cast<const Entity&>(by).yaw();
  // The lambda captures the velocity here, before the throw below replaces it. In the other order
  // the mob would resume the knock-back itself.
  mob.engine.after(kKnockBackSeconds, mob, [velocity = mob.velocity()](Mob& mob) { resume(mob, velocity); });
  mob.busy = true;
  mob.set_velocity({kKnockBackSpeed * std::cos(angle), height, kKnockBackSpeed * std::sin(angle)});
}

}  // namespace hollowdeep::rodi
