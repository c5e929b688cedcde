#pragma once

#include "mods/default/state/per_player.h"

namespace hollowdeep {

// The effects of full armour sets, by wearer key.
struct Buffs {
  PerPlayer<int> lavaward;  // contacts with lava that will not hurt
  PerPlayer<int> lavaward_initial;
  PerPlayer<int> lavaward_hud1, lavaward_hud2;
  PlayerFlags fireproof;
  PerPlayer<double> speed;  // a factor

  // Sets record these, but nothing acts on them.
  PerPlayer<int> fda;
  PlayerFlags no_spawn, spikes, spikes2, recover, nutrition, no_fire, life_saver, lavaproof, spidamahn, distant, no_tp,
      mob, executioner, no_fd;
};

}  // namespace hollowdeep
