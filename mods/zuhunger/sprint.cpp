/*
 * Recognises a double tap of the forward key and boosts speed and jump while the sprint lasts.
 * SprintKeys goes from pressed to released to a second press, and delayed calls clear these marks
 * again, so that slow taps do not add up. `need_to_update_sprinting_ph` tells whether the boost is
 * in the player's physics. `sprinting` is no substitute for it, because a poisoning sets that as
 * well.
 */
#include "mods/zuhunger/sprint.h"

#include "mods/default/player/physics.h"
#include "mods/zuhunger/hunger_loop.h"

namespace hollowdeep::zuhunger {
namespace {

constexpr double kTapSeconds = 0.3;
constexpr double kTooHungryToSprint = 6;
constexpr double kSpeedBoost = 1.3, kJumpBoost = 1.1;

void start_sprint(Default& d, Player& player) {
  // A held key leads here in every step; without the first test the boost would be multiplied in
  // again each time.
  if (d.need_to_update_sprinting_ph.has(player) || d.food_level.get(player) <= kTooHungryToSprint) return;
  const Physics now = d.player_physics.get(player);
  ph_override(d, player, {.speed = now.speed * kSpeedBoost, .jump = now.jump * kJumpBoost});
  d.need_to_update_sprinting_ph.set(player);
  d.sprinting.set(player);
}

void end_sprint(Default& d, Player& player) {
  // Dividing without a boost would slow the player down, and a poisoned player who never sprinted
  // would lose the `sprinting` flag.
  if (!d.need_to_update_sprinting_ph.has(player)) return;
  const Physics now = d.player_physics.get(player);
  ph_override(d, player, {.speed = now.speed / kSpeedBoost, .jump = now.jump / kJumpBoost});
  d.need_to_update_sprinting_ph.erase(player);
  d.sprinting.erase(player);
}

// What the record holds lapses, unless the key is down when the time for a tap is over.
void let_lapse(Default& d, Player& player, SprintKeys lapsing) {
  d.engine.after(kTapSeconds, player, [&d, lapsing](Player& runner) {
    if (runner.controls.up) return;
    SprintKeys& keys = d.sprinting_trg[runner];
    if (lapsing.pressed) keys.pressed = false;
    if (lapsing.released) keys.released = false;
  });
}

void key_is_down(Default& d, Player& player, SprintKeys& keys) {
  if (!keys.pressed) {
    keys.pressed = true;
    let_lapse(d, player, {.pressed = true});
  } else if (keys.released) {
    // Repeated in every step of the sprint, so that soon after the key is let go one of these
    // calls finds it up and clears both marks. key_is_up then ends the sprint.
    let_lapse(d, player, {.pressed = true, .released = true});
    start_sprint(d, player);
  }
}

void key_is_up(Default& d, Player& player, SprintKeys& keys) {
  if (!keys.pressed) {
    keys = {};
    end_sprint(d, player);
  } else if (!keys.released) {
    keys.released = true;
    let_lapse(d, player, {.released = true});
  }
}

}  // namespace

void watch_sprint_keys(Default& d, Player& player) {
  SprintKeys& keys = d.sprinting_trg[player];
  if (player.controls.up)
    key_is_down(d, player, keys);
  else
    key_is_up(d, player, keys);
}

void forget_sprint(Default& d, PlayerName player) {
  d.sprinting_trg[player] = {};
  d.need_to_update_sprinting_ph.erase(player);
  // A poisoning may outlast the absence, and its steps must go on costing as much as a sprint.
  d.sprinting.set(player, is_poisoned(d, player));
}

}  // namespace hollowdeep::zuhunger
