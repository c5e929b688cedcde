/*
 * Turns a night in which everyone lies in bed into morning. skip_night counts the seconds, says
 * good night and schedules start_morning, which sets the clock and marks each player in
 * `has_to_wake_up`. keep_sleeping, called for one player at a time, answers that mark by getting
 * the sleeper up.
 */
#include "mods/default/player/sleep.h"

#include "mods/default/functions/numbers.h"
#include "mods/default/player/language.h"
#include "mods/default/player/model.h"
#include "mods/default/player/physics.h"

namespace hollowdeep {
namespace {

// Later than kDawn, 0.2, so that skip_night finds day and stops counting.
constexpr double kWakingTime = 0.23;
constexpr double kSecondsToFallAsleep = 2, kSecondsAsleep = 2;

void start_morning(Default& d) {
  d.engine.clock.set_time_of_day(kWakingTime);
  d.skip_night_timer = 0;
  d.wished_good_night = false;
  for (const Player* player : d.engine.objects.players()) d.has_to_wake_up.set(*player);
}

}  // namespace

void skip_night(Default& d, double seconds) {
  const double time = d.engine.clock.time_of_day();
  // The night runs across midnight: 0.9 and 0.1 both go on from here, while 0.5 returns.
  if (time >= kDawn && time <= kDusk) return;

  const std::size_t sleepers = d.in_bed.names.size();
  if (sleepers > 0 && sleepers == d.engine.objects.players().size()) advance(d.skip_night_timer, seconds);
  // The flag stays set until start_morning clears it, so the steps in between neither repeat the
  // greeting nor schedule a second morning.
  if (d.skip_night_timer <= kSecondsToFallAsleep || d.wished_good_night) return;

  tell_all(d, {.en = "Good night!!!", .ru = "Спокойной ночи!!!"});
  d.wished_good_night = true;
  d.engine.after(kSecondsAsleep, [&d] { start_morning(d); });
}

bool keep_sleeping(Default& d, Player& player) {
  if (!d.in_bed.has(player)) return false;

  const bool gets_up = (player.controls.jump && !player.controls.RMB) || d.has_to_wake_up.has(player);
  if (!gets_up) {
    player_set_animation(d, player, "lay", 0);
    // physics_in_force adds no bonus to a zero speed or jump, so armour cannot set a sleeper
    // moving.
    ph_override(d, player, {.speed = 0, .jump = 0});
    return true;
  }
  player_set_animation(d, player, "walk", 30);
  ph_override(d, player, {.speed = 1, .jump = 1});
  d.in_bed.erase(player);
  d.has_to_wake_up.erase(player);
  return false;
}

}  // namespace hollowdeep
