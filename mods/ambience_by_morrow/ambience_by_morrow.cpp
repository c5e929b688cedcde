/*
 * Checks about once a second, for each player, which sound lists fit the surroundings, and plays
 * at most one sound of a list at a time. handles_ records what is playing; an entry is cleared
 * when the setting no longer fits, when the sound's length has passed, or when the player leaves.
 */
#include "mods/ambience_by_morrow/ambience_by_morrow.h"

namespace hollowdeep::ambience_by_morrow {

Ambience::Ambience(Engine& engine) : engine_(engine) {
  engine.hooks.step.add([this](double seconds) {
    waited_ += to_millis(seconds);
    if (waited_ < 1000) return;
    // The excess over a second is dropped, so a long step brings one check and not several.
    waited_ = 0;
    for (Player* player : engine_.objects.players()) update(*player);
  });
  engine.hooks.leave.add([this](Player& player) { handles_.erase(player); });
}

void Ambience::update(Player& player) {
  // What no longer fits ends before anything new begins.
  for (const SoundList& list : kSoundLists) {
    if (!handle(player, list) || fits(list.fits, player)) continue;
    engine_.effects.play({.name = std::string(list.on_stop), .to = player.name()});
    stop(player, list);
  }
  for (const SoundList& list : kSoundLists)
    if (!handle(player, list) && fits(list.fits, player) && engine_.random.between(1, 100) <= list.frequency)
      start(player, list);
}

bool Ambience::fits(Setting setting, const Player& player) const {
  if (setting == Setting::music) return music_;
  const Node head = engine_.map.get(node_at(raised(player.pos(), 1.5)));
  // Music aside, a head in water rules out every setting but under_water.
  if (water_.contains(head)) return setting == Setting::under_water;
  if (setting == Setting::wading) return head.id == kAir && water_.contains(engine_.map.get(node_at(player.pos())));

  // Below y = 0 it is cave at all hours; above, a time of 0.5 gives day and 0.9 gives night.
  const double time = engine_.clock.time_of_day();
  return setting == (player.pos().y < 0 ? Setting::cave : time > 0.2 && time < 0.8 ? Setting::day : Setting::night);
}

void Ambience::start(Player& player, const SoundList& list) {
  const SoundList::Entry& entry = engine_.random.pick(list.entries);
  const int playing = handle(player, list) =
      engine_.effects.play({.name = std::string(entry.name), .to = player.name(), .gain = list.gain});
  // The list may have been cut off and begun again since, and that sound has a length of its own.
  engine_.after(entry.seconds, player, [this, &list, playing](Player& listener) {
    if (handle(listener, list) == playing) stop(listener, list);
  });
}

void Ambience::stop(const Player& player, const SoundList& list) {
  // The handle is cleared along with the sound, and a silent list is left alone.
  if (const int playing = std::exchange(handle(player, list), 0)) engine_.effects.stop(playing);
}

}  // namespace hollowdeep::ambience_by_morrow
