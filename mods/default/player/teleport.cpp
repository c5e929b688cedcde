#include "mods/default/player/teleport.h"

#include "mods/default/player/fall_damage.h"

namespace hollowdeep {

void forget_fall(Default& d, const Player& player) {
  d.jumped.erase(player);
  d.oldpos[player] = player.pos();
  d.player_vw[player] = 0;
}

void register_teleports(Default& d) {
  Hooks& hooks = d.engine.hooks;
  // The charge for a landing comes one step late, and a move in that step must not let the landing off. It is made
  // before she leaves, so that one whom it kills dies where she fell.
  hooks.player_moving.add([&d](Player& player, Vec3) { charge_landed_fall(d, player); });
  hooks.player_moved.add([&d](Player& player, Vec3) {
    forget_fall(d, player);
    d.fall_ended.erase(player);
  });
}

}  // namespace hollowdeep
