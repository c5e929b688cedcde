#include "mods/default/player/teleport.h"

namespace hollowdeep {

void forget_fall(Default& d, const Player& player) {
  d.jumped.erase(player);
  d.oldpos[player] = player.pos();
  d.player_vw[player] = 0;
}

void teleport(Default& d, Player& player, Vec3 pos) {
  player.detach();
  player.set_pos(pos);
  forget_fall(d, player);
}

}  // namespace hollowdeep
