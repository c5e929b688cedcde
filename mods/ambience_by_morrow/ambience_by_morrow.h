#pragma once

#include "mods/ambience_by_morrow/sound_lists.h"
#include "mods/default/default.h"

namespace hollowdeep::ambience_by_morrow {

// Background sounds and music that follow where each player is.
class Ambience {
 public:
  explicit Ambience(Engine& engine);

 private:
  void update(Player& player);
  bool fits(Setting setting, const Player& player) const;
  void start(Player& player, const SoundList& list);
  void stop(const Player& player, const SoundList& list);
  int& handle(const Player& player, const SoundList& list) { return handles_[player][&list - kSoundLists]; }

  Engine& engine_;
  const bool music_ = engine_.settings.is_on("music");
  const NodeSet water_ = engine_.items.nodes({"default:liquid_water_source", "default:liquid_water_flowing"});
  PerPlayer<std::array<int, std::size(kSoundLists)>> handles_;  // 0 while a list is silent
  Millis waited_ = 0;
};

}  // namespace hollowdeep::ambience_by_morrow
