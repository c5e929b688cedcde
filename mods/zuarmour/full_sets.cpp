/*
 * Applies and removes the bonuses of a complete armour set. wear compares the new set with the one
 * remembered for the wearer, withdraws the old effect if it changed, and grants the new one. The
 * effects live in shared per-player tables of Default, and welcome clears what must not carry over
 * to a new visit.
 */
#include "mods/zuarmour/full_sets.h"

#include "mods/default/player/physics.h"

namespace hollowdeep::zuarmour {
namespace {

HudElement lavaward_element(HudElement::Kind kind, std::string text) {
  return {.kind = kind, .text = std::move(text), .number = 0xFFFFFF, .offset = {-10, -10}, .alignment = {1, 1}};
}

}  // namespace

void FullSets::wear(Object& wearer, PlayerName key, const Material* set) {
  const Material* before = std::exchange(worn_[key], set);
  // Withdrawing must come before granting, because it erases the same entries that grant fills. An
  // unchanged set skips it and is merely granted again.
  if (before && before != set) withdraw(wearer, key, before->effect);
  if (set) grant(wearer, key, set->effect);
}

void FullSets::welcome(PlayerName player) {
  d_.ph_override_t.erase(player);
  d_.ph_needto_update.erase(player);
  d_.buffs.lavaward_hud1.erase(player);
  d_.buffs.lavaward_hud2.erase(player);
}

// This runs at every update while the set is worn, so it must not top the lava ward up.
void FullSets::grant(Object& wearer, PlayerName key, const SetEffect& effect) {
  Buffs& buffs = d_.buffs;
  for (const auto flag : effect.flags) (buffs.*flag).set(key);
  if (effect.fda) buffs.fda[key] = *effect.fda;
  if (effect.speed) {
    buffs.speed[key] = *effect.speed;
    d_.ph_needto_update.set(key);
  }
  if (effect.lavaward > 0) {
    buffs.lavaward.ensure(key, effect.lavaward);
    buffs.lavaward_initial.ensure(key, effect.lavaward);
  }
  if (Player* player = as_player(&wearer); player && effect.shows_lavaward)
    d_.engine.after(0, *player, [this](Player& warded) { show_lavaward(warded); });
}

// `lavaward_initial` stays, so the first set with a ward fixes how far every later one refills.
void FullSets::withdraw(Object& wearer, PlayerName key, const SetEffect& effect) {
  Buffs& buffs = d_.buffs;
  if (Player* player = as_player(&wearer); player && d_.ph_override_t.has(key))
    ph_override(d_, *player, {.speed = d_.player_physics[key].speed / buffs.speed.get(key, 1)});
  d_.ph_override_t.erase(key);
  d_.ph_needto_update.erase(key);

  for (const auto flag : effect.flags) (buffs.*flag).erase(key);
  buffs.fda.erase(key);
  buffs.speed.erase(key);
  buffs.lavaward.erase(key);
}

void FullSets::show_lavaward(Player& player) {
  Buffs& buffs = d_.buffs;
  const int* ward = buffs.lavaward.find(player);
  // grant schedules this repeatedly, so the stored id prevents a second pair of elements. The ward
  // may also be gone by the time this runs.
  if (!ward || buffs.lavaward_hud1.has(player)) return;
  buffs.lavaward_hud1[player] = player.hud.add(lavaward_element(HudElement::Kind::image, "huds_lawaward_buff.png"));
  buffs.lavaward_hud2[player] = player.hud.add(lavaward_element(HudElement::Kind::text, cat(*ward)));
}

}  // namespace hollowdeep::zuarmour
