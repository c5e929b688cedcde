/*
 * Runs the upkeep of ghosts in each server step: it lowers their HP limit, wears in their trail
 * and shows what their return will cost. Two flags steer it: `isghost` turns the upkeep on, while
 * the HUD goes only when `ghosts` is gone as well. The estimate of the time left repeats the
 * arithmetic of the fading, so the two must be changed together.
 */
#include "mods/ghosts/ghost_loop.h"

#include "mods/default/functions/numbers.h"
#include "mods/ghosts/ectoplasm.h"
#include "mods/ghosts/ghost_life.h"
#include "mods/ghosts/ghost_store.h"

namespace hollowdeep::ghosts {
namespace {

constexpr double kSecondsPerPoint = 60, kMoreSecondsPerHp = 5;

void fade(Default& d, Player& ghost, double seconds) {
  if (GhostMaxHp* limit = d.ghosts_maxhp.find(ghost)) {
    advance(limit->time_before_diminish, -seconds);
    if (limit->time_before_diminish < 0) {
      // The wait is worked out from the limit before it drops: going from 20 to 19 starts a wait
      // of 60 + 5 * 20 = 160 seconds.
      limit->time_before_diminish = kSecondsPerPoint + kMoreSecondsPerHp * limit->max_hp;
      limit->max_hp = std::max(limit->max_hp - 1, 0);
    }
  }

  // Indexing makes a default entry for a ghost that has none, such as one whose flag was set by
  // command.
  GhostMaxHp& limit = d.ghosts_maxhp[ghost];
  // A ghost that has just been killed must stay so until its respawn.
  if (!limit.enabled || ghost.hp() == 0) return;
  // Copied first, because switching the limit off replaces the whole entry.
  const int hp = limit.max_hp;
  // With the limit off, the next steps leave HP alone until ghost life is chosen again.
  if (hp == 0) limit = {.enabled = false};
  // Set in each step, so damage and healing do not last: a fading ghost's HP is its limit.
  ghost.set_hp(hp, {.cause = "ghost"});
}

void leave_trail(Default& d, const Player& ghost) {
  Vec3* last = d.poses.find(ghost);
  // Moving about within one node is not a new pass. Without a last position, which joining
  // records, nothing is counted.
  if (!last || floored(*last) == floored(ghost.pos())) return;
  *last = ghost.pos();
  wear_in_trail(d.engine.map, node_at(ghost.pos()));
}

std::string cost_caption(const Default& d, const Player& ghost) { return cat("GM: ", reincarnation_cost(d, ghost)); }

void show_hud(Default& d, Player& ghost) {
  // The ids are kept, so later steps change only the caption instead of adding new elements.
  if (const GhostHud* shown = d.ghosts3.find(ghost)) {
    if (HudElement* counter = ghost.hud.find(shown->counter)) counter->text = cost_caption(d, ghost);
    return;
  }
  if (!d.ghosts.has(ghost)) return;

  d.ghosts3[ghost] = {.vision = ghost.hud.add({.kind = HudElement::Kind::image,
                                               .name = "ghostly_vision",
                                               .text = "huds_gv.png",
                                               .alignment = {1, 1},
                                               .scale = {-100, -100}}),
                      .counter = ghost.hud.add({.kind = HudElement::Kind::text,
                                                .name = "gm_counter",
                                                .text = cost_caption(d, ghost),
                                                .number = 0xFFFFFF,
                                                .position = {1, 1},
                                                .offset = {-100, -80},
                                                .alignment = {1, -1}})};
  d.ghosts2.set(ghost);
}

void hide_hud(Default& d, Player& player) {
  const GhostHud shown = d.ghosts3.get(player);
  player.hud.remove(shown.vision);
  player.hud.remove(shown.counter);
  d.ghosts2.erase(player);
  d.ghosts3.erase(player);
}

void run_ghost_loop(Default& d, double seconds) {
  // Read once before the loop, because saving a store clears the flag and the players after the
  // first would be passed over.
  const bool stores_changed = d.savedata_changed;
  for (Player* player : d.engine.objects.players()) {
    if (stores_changed) save_ginv(d, *player);
    if (d.isghost.has(*player)) {
      fade(d, *player, seconds);
      leave_trail(d, *player);
      show_hud(d, *player);
    } else if (d.ghosts2.has(*player) && !d.ghosts.has(*player)) {
      hide_hud(d, *player);
    }
  }
}

}  // namespace

std::optional<double> ghost_life_left(const Default& d, const Player& ghost) {
  const GhostMaxHp* limit = d.ghosts_maxhp.find(ghost);
  if (!limit || !limit->enabled || limit->max_hp == 0) return std::nullopt;
  // The life ends when the limit falls from 1 to 0.
  double left = std::max(limit->time_before_diminish, 0.0);
  // With a limit of 3 and 10 seconds to go, this adds 75 for the fall to 2 and 70 for the fall to
  // 1, which makes 155.
  for (int max_hp = limit->max_hp; max_hp > 1; --max_hp) left += kSecondsPerPoint + kMoreSecondsPerHp * max_hp;
  return left;
}

void register_ghost_loop(Default& d) { d.engine.hooks.step.add(std::bind_front(run_ghost_loop, std::ref(d))); }

}  // namespace hollowdeep::ghosts
