/*
 * Moves a peaceful mob for one step: it follows a player who holds its bait and runs from whoever
 * hit it. Fleeing comes last, so that it overrides the walking state and, while the attacker can
 * be found, the heading that following has set.
 */
#include "mods/rodi/behaviour.h"
#include "mods/rodi/movement.h"

namespace hollowdeep::rodi {
namespace {

constexpr int kShortestFlight = 5, kLongestFlight = 10;  // seconds

void look_for_bait(Mob& mob) {
  for (const Player* player : mob.engine.objects.players_within(mob.pos(), mob.kind.attractor_dist_max)) {
    if (!is_bait(mob, player->wielded())) continue;
    mob.target = Target::of(*player);
    mob.follow = true;
    return;
  }
}

// Putting the bait away does not end it.
void follow_target(Mob& mob) {
  mob.state = State::walk;
  const Object* target = mob.find_target();
  if (!target) return;
  turn_towards(mob, target->pos());
  // The lower edge of the box sets the height to look at: the foot point raised by 0 for a cow,
  // whose min.y is -1, and by 1 for a sheep, whose min.y is 0.
  jump_at_step(mob, raised(foot_point(mob), mob.kind.collisionbox.min.y + 1));
}

void end_flight(Mob& mob) {
  mob.aggressor = {};
  mob.fleeing = false;
  mob.state = State::walk;
}

// Facing the way its attacker does, it runs from one who looks at it.
void flee(Mob& mob) {
  // Only the first step of a flight starts the timer, so further blows do not lengthen it.
  if (!std::exchange(mob.fleeing, true))
    mob.engine.after(mob.engine.random.between(kShortestFlight, kLongestFlight), mob, end_flight);

  mob.state = State::run;
  Object* aggressor = mob.engine.objects.find(mob.aggressor);
  if (const Player* player = as_player(aggressor)) mob.set_yaw(player->look_yaw() - kPi / 2);
  if (const Entity* entity = as<Entity>(aggressor)) mob.set_yaw(entity->yaw());
}

}  // namespace

void act_friendly(Mob& mob) {
  if (!mob.follow && !mob.kind.attractor.empty()) look_for_bait(mob);
  // follow is saved but the target is not, so a reloaded mob can arrive here with only the first.
  if (!mob.target) mob.follow = false;
  if (mob.follow) follow_target(mob);
  if (mob.aggressor) flee(mob);
}

bool is_bait(const Mob& mob, const ItemStack& stack) {
  const std::string& bait = mob.kind.attractor;
  return !stack.empty() && !bait.empty() && (stack.name == bait || mob.engine.items.group(stack.name, bait) > 0);
}

}  // namespace hollowdeep::rodi
