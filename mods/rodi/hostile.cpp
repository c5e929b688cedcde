/*
 * Drives a hostile mob for one step: it attacks a player in reach and chases one that is only in
 * view. The follow flag picks the branch: without it the mob looks round for players, and with it
 * the mob goes after its target, straight in water and along a path on land. Target, destination
 * and follow carry the chase from one step to the next.
 */
#include "engine/map/path_finder.h"
#include "mods/default/functions/numbers.h"
#include "mods/rodi/behaviour.h"
#include "mods/rodi/movement.h"

namespace hollowdeep::rodi {
namespace {

constexpr double kMeleeReach = 1.5;
// Outside these distances from its destination, a mob looks for a new one.
constexpr double kArrived = 0.15, kStrayed = 1.5;

bool is_ghost(const Mob& mob, const Player& player) { return mob.rodi.default_.isghost.has(player); }

void calm_down(Mob& mob, double seconds) {
  // A kind whose timer starts at 0 or below is never calmed here.
  if (mob.hostile_timer <= 0) return;
  advance(mob.hostile_timer, -seconds);
  if (mob.hostile_timer > 0) return;
  mob.hostile_timer = 0;
  // From now on a punch makes it run instead of fight back.
  mob.mob_type = MobType::calmed;
  mob.state = State::walk;
}

// A mob keeps to one chase for as many seconds as it walks nodes in one, and then looks round again.
void tire_of_chase(Mob& mob) {
  const double walk_time_max = mob.kind.walk_velocity;
  if (mob.walk_time <= walk_time_max) return;
  // With a walk_velocity of 2, this is reached once walk_time is above 2. Clearing follow lets
  // act_hostile look round in the same step.
  mob.walk_time = 0;
  mob.destination.reset();
  mob.target = {};
  mob.follow = false;
}

void seek_path_to_target(Mob& mob) {
  Object* target = mob.find_target();
  const Player* player = as_player(target);
  // When the target is gone or a ghost, nothing changes here, and the chase lasts until
  // tire_of_chase clears it.
  if (!target || (player && is_ghost(mob, *player))) return;
  head_for(mob, raised(target->pos(), player ? 0 : -1), /*max_jump=*/1, /*max_drop=*/2, /*lookahead=*/2);
}

void follow_on_land(Mob& mob) {
  if (!mob.destination) return mob.target ? seek_path_to_target(mob) : give_up_chase(mob);

  const double left = distance(mob.pos(), *mob.destination);
  // Only the destination goes. The next step on land searches again if there is a target and gives
  // up if there is none.
  if (left <= kArrived || left >= kStrayed) return mob.destination.reset();
  turn_towards(mob, *mob.destination);
  mob.state = mob.target ? State::run : State::walk;
}

void follow_in_water(Mob& mob) {
  if (!mob.target) {
    const std::vector<Player*> in_view = mob.engine.objects.players_within(mob.pos(), mob.kind.view_range);
    if (!in_view.empty()) mob.target = Target::of(*in_view.front());
    mob.state = mob.target ? State::run : State::stand;
  } else if (const Object* target = mob.find_target()) {
    turn_towards(mob, target->pos());
    mob.state = State::run;
  }
}

bool can_attack(const Mob& mob, const Player& player) {
  if (is_ghost(mob, player) && !mob.kind.ghost_hater) return false;
  const double apart = distance(mob.pos(), player.pos());
  // arrow_dist is 0 by default, so a kind without arrows attacks only within 1.5. One with an
  // arrow and a distance of 10 attacks anywhere below 10.
  return apart < mob.kind.arrow_dist || (apart < kMeleeReach && mob.kind.arrow.empty());
}

// The first player in reach is attacked; with none, the last one in view is chased.
void notice_players(Mob& mob) {
  if (!mob.engine.settings.is_on("enable_damage")) {
    mob.state = State::walk;
    mob.target = {};
    return;
  }

  for (const Player* player : mob.engine.objects.players_within(mob.pos(), mob.kind.view_range)) {
    mob.target = Target::of(*player);
    // A destination left from an earlier chase would otherwise be walked to before a path to this
    // player is sought.
    mob.destination.reset();
    mob.follow = !can_attack(mob, *player);
    mob.state = mob.follow ? State::run : State::attack;
    if (!mob.follow) break;
  }
  if (mob.state == State::attack) mob.kind.arrow.empty() ? melee_attack(mob) : ranged_attack(mob);
}

}  // namespace

void act_hostile(Mob& mob, double seconds) {
  if (mob.is_unwanted()) return mob.remove();
  calm_down(mob, seconds);
  // Has to come before follow is tested, since it may clear it.
  tire_of_chase(mob);

  if (!mob.follow) {
    notice_players(mob);
  } else if (mob.in_water) {
    follow_in_water(mob);
  } else {
    follow_on_land(mob);
  }
}

void head_for(Mob& mob, Vec3 goal, int max_jump, int max_drop, std::size_t lookahead) {
  const auto path =
      find_path(mob.engine.map, node_at(foot_point(mob)), node_at(goal), {2 * mob.kind.view_range, max_jump, max_drop});
  // A path of a single node leads nowhere, so it is treated like no path.
  if (!path || path->size() < 2) return give_up_chase(mob);

  // With a lookahead of 2, a path of five nodes gives index 2, and one of two nodes gives its
  // last, index 1.
  mob.destination = (*path)[std::min(lookahead, path->size() - 1)];
  turn_towards(mob, *mob.destination);
  mob.state = State::run;
}

void give_up_chase(Mob& mob) {
  mob.follow = false;
  mob.target = {};
  mob.destination.reset();
  mob.state = State::walk;
}

}  // namespace hollowdeep::rodi
