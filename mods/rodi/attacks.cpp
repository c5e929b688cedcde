#include "mods/rodi/behaviour.h"
#include "mods/rodi/movement.h"
#include "mods/rodi/projectile.h"

namespace hollowdeep::rodi {
namespace {

constexpr double kShotSpeed = 19;
constexpr double kLob = 0.25;
constexpr Vec3 kShotDrift{-2, kGravity.y, -2};
constexpr double kRecoverableShots = 0.05;
constexpr int kSpotHeights = 4;  // searched above and below the mob
constexpr double kSpotSightStep = 0.5;

void shoot(Mob& mob, Vec3 aim, double range) {
  Projectile* shot = draw_arrow(mob);
  if (!shot) return;
  if (shot->kind.path) return shot->kind.path(*shot, mob.pos(), aim);

  shot->set_velocity(lobbed(aim - mob.pos(), range));
  shot->set_acceleration(kShotDrift);
  shot->collected = !mob.engine.random.chance(kRecoverableShots);
}

// The first spot within shooting range of the mob that sees `aim`, else the nearest that does, else where the mob is.
Vec3 find_spot_with_sight(const Mob& mob, Vec3 aim) {
  const Map& map = mob.engine.map;
  const Vec3 origin = mob.pos();
  if (map.get(node_at(aim)).id != kAir) return origin;

  const int reach = mob.kind.view_range;
  Vec3 best = origin;
  double least_square = std::numeric_limits<double>::infinity();
  for (int x = -reach; x <= reach; ++x) {
    for (int y = -kSpotHeights; y <= kSpotHeights; ++y) {
      for (int z = -reach; z <= reach; ++z) {
        const double square = x * x + y * y + z * z;
        const Vec3 spot = origin + NodePos{x, y, z}.centre();
        if (square >= least_square || map.get(node_at(spot)).id != kAir) continue;
        // Whatever hides a target is mostly close to it, so a line from that end is given up soonest.
        if (!map.line_of_sight(aim, spot, kSpotSightStep)) continue;
        if (square < mob.kind.arrow_dist * mob.kind.arrow_dist) return spot;
        best = spot;
        least_square = square;
      }
    }
  }
  return best;
}

std::optional<Vec3> aim_point(const Mob& mob) {
  if (mob.target.role == Target::Role::puncher) return raised(mob.pos(), -100);
  const Object* target = mob.find_target();
  return target ? std::optional(target->pos()) : std::nullopt;
}

}  // namespace

void ranged_attack(Mob& mob) {
  mob.destination.reset();
  const std::optional<Vec3> feet = aim_point(mob);
  if (!feet) {
    mob.follow = false;
    mob.state = State::run;
    return;
  }

  turn_towards(mob, *feet);
  const Vec3 aim = raised(*feet, 0.5);
  if (!mob.engine.map.line_of_sight(raised(mob.pos(), 1), aim, 0.9)) {
    mob.follow = true;
    head_for(mob, find_spot_with_sight(mob, aim), /*max_jump=*/3, /*max_drop=*/3, /*lookahead=*/1);
  } else if (mob.shoot_timer > mob.kind.shoot_interval) {
    mob.shoot_timer = 0;
    mob.kind.attack_proc ? mob.kind.attack_proc(mob, aim) : shoot(mob, aim, distance(mob.pos(), *feet));
  }
}

// A punch leaves the shot clock running, so from the first one on only the chance spaces them.
void melee_attack(Mob& mob) {
  if (!mob.target) return give_up_chase(mob);
  if (mob.shoot_timer <= mob.kind.shoot_interval || !mob.engine.random.one_in(10)) return;
  Object* victim = mob.find_target();
  if (!victim) return give_up_chase(mob);

  const Vec3 aim = raised(victim->pos(), victim->is_player() ? 0 : -1);
  mob.kind.attack_proc ? mob.kind.attack_proc(mob, aim) : strike(*victim, mob, mob.kind.attack_power);
  turn_towards(mob, aim);
  set_velocity(mob, 0);
  hit(mob, *victim, 0);
}

Projectile* draw_arrow(Mob& mob) {
  mob.play(mob.kind.sounds.attack);
  Projectile* shot = mob.rodi.add_projectile(mob.kind.arrow, mob.pos(), mob);
  if (shot) shot->target = mob.target.id;
  return shot;
}

Vec3 lobbed(Vec3 way, double range) {
  const Vec3 direction = range > 1e-6 ? way / range : Vec3{0, 1, 0};
  return raised(direction, kLob) * kShotSpeed;
}

}  // namespace hollowdeep::rodi
