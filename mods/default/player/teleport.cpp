#include "mods/default/player/teleport.h"

#include "mods/default/player/fall_damage.h"

namespace hollowdeep {

void forget_fall(Default& d, const Player& player) {
  d.jumped.erase(player);
  d.oldpos[player] = player.pos();
  d.player_vw[player] = 0;
}

void register_teleports(Default& d) {
  d.engine.hooks.player_moved.add([&d](Player& player, Vec3 left) {
    // The charge for a landing comes one step late, and a move in that step must not let the landing off.
    charge_landed_fall(d, player, left);
    forget_fall(d, player);
  });
}

}  // namespace hollowdeep
