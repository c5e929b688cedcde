#include "mods/default/functions/numbers.h"
#include "mods/rodi/behaviour.h"
#include "mods/rodi/colours.h"
#include "mods/rodi/movement.h"

namespace hollowdeep::rodi {
namespace {

// The decision clock runs from 0 to kCycle. A section runs in every step from its window's opening to the cycle's end.
constexpr double kFriendlyWindow = 0.5;
constexpr double kWanderingWindow = 0.9;
constexpr double kLightWindow = 1;
constexpr double kHostileWindow = 1.5;
constexpr double kCycle = 2;

constexpr double kDespawnDistance = 20;

void feel_for_liquid(Mob& mob) {
  const auto is_liquid = [&](Vec3 point) {
    return mob.rodi.liquids.contains(mob.engine.map.get(node_at(raised(point, -mob.kind.swim_depth))));
  };
  mob.in_water = is_liquid(mob.pos());
  mob.in_water2 = is_liquid(top_point(mob));
}

void wander(Mob& mob) {
  Random& random = mob.engine.random;
  const auto turn_at = [&](double chance) {
    if (random.chance(chance)) mob.set_yaw(mob.yaw() + random.between(-90, 90) * kPi / 180);
  };

  if (mob.state == State::stand) {
    turn_at(0.005);
    if (random.chance(0.05)) mob.state = State::walk;
  } else if (mob.state == State::walk) {
    turn_at(0.06);
    if (!mob.in_water && random.chance(0.02)) mob.state = State::stand;
  } else if (mob.state == State::run) {
    turn_at(0.12);
  }
}

bool is_in_shallows(const Mob& mob) {
  const auto is_deep = [&](Vec3 point) {
    return mob.rodi.liquid_group.contains(mob.engine.map.get(node_at(point).below(2)));
  };
  return mob.in_water && !(is_deep(mob.pos()) && is_deep(mob.pos() + facing(mob)));
}

void jump_where_needed(Mob& mob) {
  if (is_in_shallows(mob)) {
    mob.in_water = mob.in_water2 = false;
    return jump(mob);
  }
  // The foot point of a mob whose position is at its soles lies in the floor, which is no step.
  Vec3 probe = foot_point(mob);
  probe.y = std::max(probe.y, mob.pos().y + mob.kind.collisionbox.min.y + 0.1);
  jump_at_step(mob, probe);
}

// There is one second in which it can happen. A mob that is watched or fighting all through that stays for good.
void despawn_when_due(Mob& mob, double seconds) {
  if (mob.lifetimer <= -1) return;
  advance(mob.lifetimer, -seconds);
  if (mob.lifetimer < -1 || mob.lifetimer > 0 || mob.tamed || mob.state == State::attack) return;
  if (mob.engine.objects.players_within(mob.pos(), kDespawnDistance).empty()) mob.remove();
}

void move_about(Mob& mob) {
  feel_for_liquid(mob);
  if (!mob.follow && mob.timer > kWanderingWindow) wander(mob);
  apply_state(mob);
  jump_where_needed(mob);
}

void meet_surroundings(Mob& mob, double seconds) {
  if (!mob.kind.flying && !mob.kind.disable_fall_damage) check_fall(mob);
  if (mob.kind.emits_light > 0 && mob.timer > kLightWindow) move_light(mob);
  if (mob.natural_damage_timer > -1 && period_passed(mob.natural_damage_timer, seconds, 1)) natural_damage(mob);
}

void live_on(Mob& mob) {
  if (mob.mob_type != MobType::hostile && mob.timer > kFriendlyWindow) act_friendly(mob);
  if (!mob.kind.sounds.random.empty() && mob.engine.random.one_in(100)) mob.play(mob.kind.sounds.random);
  show_new_colour(mob);
  run_breeding(mob);
  if (mob.kind.auto_produce && mob.can_produce) produce(mob, nullptr);
}

}  // namespace

void Mob::on_step(double seconds) {
  for (double* clock : {&timer, &shoot_timer, &walk_time}) advance(*clock, seconds);
  run_produce_clock(*this, seconds);
  if (hp() == 0) return remove();  // only a punch leaves loot

  move_about(*this);
  if (busy && timer < kHostileWindow) return;

  if (mob_type == MobType::hostile && timer > kHostileWindow) act_hostile(*this, seconds);
  despawn_when_due(*this, seconds);
  if (is_gone()) return;

  meet_surroundings(*this, seconds);
  grow_up(*this, seconds);
  if (is_gone()) return;

  live_on(*this);
  if (timer > kCycle) timer = 0;
}

}  // namespace hollowdeep::rodi
