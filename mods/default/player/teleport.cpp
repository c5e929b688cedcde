#include "mods/default/player/teleport.h"

namespace hollowdeep {

void forget_fall(Default& d, const Player& player) {
  d.jumped.erase(player);
  d.oldpos[player] = player.pos();
  d.player_vw[player] = 0;
}

void register_teleports(Default& d) {
  d.engine.hooks.player_moved.add([&d](const Player& player) { forget_fall(d, player); });
}

}  // namespace hollowdeep
