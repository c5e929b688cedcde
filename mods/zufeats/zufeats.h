#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zufeats {

// Achievements. Other units reach them through the slots `award` and `on_furnace_craft`, or put an event flag into
// `got`: "kill_a_mob", "kill_oneself", "set_time" or "became_ghost".
class Zufeats {
 public:
  Zufeats(Engine& engine, Default& default_);

 private:
  void award(PlayerName name, const Achievement& achievement);
  void register_reader_hooks();

  Default& default_;
  PlayerFlags reading_help_;  // `immortal` for that reason
};

}  // namespace hollowdeep::zufeats
