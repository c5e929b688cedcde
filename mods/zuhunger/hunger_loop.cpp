/*
 * Runs the hunger of the players, step by step. For a living player the watchers note in
 * ActivityStates and Turn what has happened since the last step, charge_activity prices it as
 * exhaustion, and spend_exhaustion turns enough of that into lost saturation and food. Food in
 * turn decides in heal_or_starve whether HP rises or falls. Flags such as `dig` and `poison1`
 * arrive between steps and wait in `activity_states` until they are charged. Ghosts take no turn
 * and are kept full.
 */
#include "mods/zuhunger/hunger_loop.h"

#include "mods/default/functions/numbers.h"
#include "mods/default/functions/positions.h"
#include "mods/default/player/fall_damage.h"
#include "mods/default/player/language.h"
#include "mods/zuhunger/sprint.h"
#include "mods/zuhunger/status_bars.h"

namespace hollowdeep::zuhunger {
namespace {

constexpr double kSecondsToStarve = 10;
constexpr double kPoisoningSeconds = 15;
constexpr double kWellFed = 17;  // more food than this heals
constexpr int kNearlyWell = 18;  // healing to more HP than this is tiring

// Exhaustion
constexpr double kResting = 0.001, kSwimming = 0.0015, kDigging = 0.025, kAttacking = 0.3;
constexpr double kPerNodeWalked = 0.01, kPerNodeSprinted = 0.025;
constexpr double kTakeOff = 0.2, kSprintingTakeOff = 0.8, kJumping = 0.2;
constexpr double kHpChange = 0.3, kPerHpLost = 0.3, kPerHpRegained = 3;
constexpr double kPoisonousMeal = 0.5, kPerNodeAfterPoisonousMeal = 0.5;

// One player's step, and what it has come to so far.
struct Turn {
  Player& player;
  ActivityStates& activity;
  double seconds;
  double exhaustion = 0;
  double distance = 0;
  int hp_lost = 0;  // negative after a heal
};

class HungerLoop {
 public:
  explicit HungerLoop(Default& d)
      : d_(d), air_(d.engine.items.where(is_open_air)), water_(d.engine.items.nodes({"group:water"})) {}

  void operator()(double seconds) {
    // Worked out once for all players. Advancing this clock inside a turn would make it run faster
    // the more players there are.
    new_second_ = period_passed(second_clock_, seconds, 1);
    damage_enabled_ = d_.engine.settings.is_on("enable_damage");
    for (Player* player : d_.engine.objects.players()) {
      if (d_.isghost.has(*player))
        sate(*player);
      else
        take_turn({*player, d_.activity_states[*player], seconds});
    }
  }

 private:
  // The order matters. watch_hp comes after the harm of starving and poison, so it counts that in
  // the same step, while a change made by heal_or_starve is seen one step later. The sprint keys
  // go before watch_movement, which reads `sprinting`, and that before watch_jump, which reads
  // `activity.sprint`. charge_activity empties the flags, so whatever sets or reads them must come
  // earlier.
  void take_turn(Turn turn) const {
    if (damage_enabled_) {
      starve_to_death(turn);
      start_poisoning(turn);
      run_poisoning(turn);
      watch_hp(turn);
    }
    watch_sprint_keys(d_, turn.player);
    watch_movement(turn);
    watch_jump(turn);
    heal_or_starve(turn);
    charge_activity(turn);
    spend_exhaustion(turn);
    if (damage_enabled_) show_food_level(d_, turn.player);
  }

  void sate(const Player& player) const {
    d_.food_level[player] = d_.food_saturation[player] = d_.max_drumsticks;
    d_.death_timer[player] = 0;
  }

  bool is_starving(const Player& player) const {
    return d_.food_level.get(player) <= 0 && d_.food_saturation.get(player) <= 0;
  }

  // Harm from within never kills, and spares the armour.
  void waste_away(Player& player, std::string_view cause) const {
    if (player.hp() <= 1) return;
    d_.nowear.set(player);
    player.set_hp(player.hp() - 1, {.cause = cause});
  }

  void starve_to_death(const Turn& turn) const {
    Player& player = turn.player;
    // waste_away stops at 1 HP, and only there, with food and saturation both gone, does this
    // timer run. More than 10 seconds on it are fatal.
    if (player.hp() == 1 && is_starving(player)) advance(d_.death_timer[player], turn.seconds);
    if (d_.death_timer.get(player) <= kSecondsToStarve) return;

    tell_all(d_, {.en = cat("No one had fed him anything... Poor ", player.name()),
                  .ru = cat("Никто так и не покормил бедняжку ", player.name())});
    // Puts death_timer back to 0. Otherwise the next step would announce the death and kill again.
    sate(player);
    d_.food_exhaustion[player] = 0;
    player.set_hp(0, {.cause = "hunger"});
  }

  void start_poisoning(Turn& turn) const {
    Player& player = turn.player;
    if (!turn.activity.poison1) return;
    turn.exhaustion += kPoisonousMeal;
    // Another poisonous meal during a poisoning costs its exhaustion, but neither restarts nor
    // lengthens the 15 seconds.
    if (is_poisoned(d_, player)) return;

    // Set before colour_food_bar, which picks its textures by this timer.
    d_.hunger_timers[player] = kPoisoningSeconds;
    d_.sprinting.set(player);  // every step is as tiring as a sprint
    colour_food_bar(d_, player);
    if (new_second_ && player.hp() > 1) player.set_hp(player.hp() - 1, {.cause = "poison"});
  }

  void run_poisoning(const Turn& turn) const {
    double* left = d_.hunger_timers.find(turn.player);
    if (!left) return;
    advance(*left, -turn.seconds);
    // Exactly 0 still counts as poisoned, as in is_poisoned. The record is erased before the bar
    // is recoloured, since the colour depends on it.
    if (*left < 0) {
      d_.hunger_timers.erase(turn.player);
      d_.sprinting.erase(turn.player);
      colour_food_bar(d_, turn.player);
    } else if (new_second_) {
      waste_away(turn.player, "poison");
    }
  }

  void watch_hp(Turn& turn) const {
    const int hp = turn.player.hp();
    // A player without a record gets the present HP as one, so the first step shows no change.
    int& recorded = d_.oldHPs.ensure(turn.player, hp);
    // Only a damaged save file holds a record that no player can have, and it counts as no change.
    if (recorded < 0 || recorded > Player::kMaxHp) recorded = hp;
    // The exchange stores the new HP and yields the old: going from 20 to 17 gives 3, and from 17
    // to 18 gives -1.
    turn.hp_lost = std::exchange(recorded, hp) - hp;
    if (turn.hp_lost == 0) return;
    turn.activity.hurt = true;
    turn.activity.regen = turn.hp_lost < 0 && hp > kNearlyWell;
    turn.exhaustion += kHpChange;
    show_hearts(d_, turn.player);
  }

  void watch_movement(Turn& turn) const {
    const Vec3 pos = turn.player.pos();
    // On first sight the present position is stored and the distance is 0, so nobody is charged
    // for a walk from nowhere.
    turn.distance = distance2d(std::exchange(d_.oldpos.ensure(turn.player, pos), pos), pos);
    d_.walked_distance[turn.player] += turn.distance;
    turn.activity.walk = turn.distance > 0;
    turn.activity.sprint = d_.sprinting.has(turn.player);
    // Looks one node above the player's position, so water at the position alone is not swimming.
    turn.activity.swim = water_.contains(d_.engine.map.get(node_at(pos).above()));
  }

  void watch_jump(Turn& turn) const {
    const bool on_air = air_.contains(d_.engine.map.get(node_at(turn.player.pos()).below()));
    // `jumped` still holds whether the player was on air in the step before, so this is true only
    // in the step that leaves the ground. Stepping off an edge counts as well.
    turn.activity.jump = on_air && !d_.jumped.has(turn.player);
    // charge_activity adds kJumping to this, so leaving the ground costs 0.4 in all, or 1.0 in a
    // sprint, besides the distance.
    if (turn.activity.jump) turn.exhaustion += turn.activity.sprint ? kSprintingTakeOff : kTakeOff;
    d_.jumped.set(turn.player, on_air);
  }

  void heal_or_starve(const Turn& turn) const {
    Player& player = turn.player;
    double& food = d_.food_level[player];
    food = std::max(food, 0.0);
    const bool well_fed = food > kWellFed && food <= d_.max_drumsticks;
    // With food above 0 and up to 17 the player neither heals nor starves, and the tick timer
    // stands still.
    if (!well_fed && food > 0) return;
    if (!period_passed(d_.foodTickTimer[player], turn.seconds, d_.foodTickTimerMax.get(player))) return;

    // Food may be 0 while some saturation is left; then neither branch applies and the HP stay as
    // they are.
    if (well_fed && player.hp() > 0)
      player.set_hp(player.hp() + 1, {.cause = "satiety"});
    else if (is_starving(player))
      waste_away(player, "hunger");
  }

  void charge_activity(Turn& turn) const {
    // Taken and cleared together, so that a flag is charged once and the next step starts afresh.
    const ActivityStates activity = std::exchange(turn.activity, {});
    if (activity == ActivityStates{}) {
      turn.exhaustion += kResting;
      return;
    }
    if (activity.walk) turn.exhaustion += kPerNodeWalked * turn.distance;
    if (activity.sprint) turn.exhaustion += kPerNodeSprinted * turn.distance;
    if (activity.swim) turn.exhaustion += kSwimming;
    if (activity.jump) turn.exhaustion += kJumping;
    // `hurt` is set by a heal too, with hp_lost negative. A heal from 17 to 18 gives -0.3 here,
    // which cancels the 0.3 from watch_hp. A heal from 18 to 19 also has `regen` and costs 0.3 -
    // 0.3 + 3 = 3.
    if (activity.hurt) turn.exhaustion += kPerHpLost * turn.hp_lost;
    if (activity.poison1) turn.exhaustion += kPerNodeAfterPoisonousMeal * turn.distance;
    if (activity.dig) turn.exhaustion += kDigging;
    if (activity.regen) turn.exhaustion += kPerHpRegained * -turn.hp_lost;
    if (std::exchange(d_.statuses[turn.player].atack, false)) turn.exhaustion += kAttacking;
  }

  // One point at most; whatever is over the threshold is forgiven.
  void spend_exhaustion(const Turn& turn) const {
    double& exhaustion = d_.food_exhaustion[turn.player];
    exhaustion += turn.exhaustion;
    if (exhaustion <= d_.max_exhaustion) return;

    exhaustion = 0;
    double& food = d_.food_level[turn.player];
    double& saturation = d_.food_saturation.ensure(turn.player, food);
    // Saturation is used up before food. From saturation 3 and food 10 this leaves 2 and 10; from
    // 0.5 and 10 it leaves 0 and 9.
    saturation = std::max(saturation - 1, 0.0);
    if (saturation == 0) food = std::max(food - 1, 0.0);
  }

  Default& d_;
  NodeSet air_, water_;
  double second_clock_ = 0;
  bool new_second_ = false, damage_enabled_ = false;
};

void tire_digger(Default& d, Object* digger) {
  const Player* player = as_player(digger);
  if (!player) return;
  // The flag costs kDigging once a step, however many nodes were dug, and the line below charges
  // each node. Three nodes between two steps cost a living player 3 * 0.025 + 0.025 = 0.1.
  d.activity_states[*player].dig = true;
  d.food_exhaustion[*player] += kDigging;
}

}  // namespace

void register_hunger_loop(Default& d) {
  // Added late, so that every other unit's loop sees the position and HP of the step before.
  d.engine.after(0, [&d] { d.engine.hooks.step.add(HungerLoop(d)); });
  d.engine.hooks.node_dug.add([&d](NodePos, Node, Object* digger) { tire_digger(d, digger); });
}

}  // namespace hollowdeep::zuhunger
