/*
 * Adds or removes a name only when that changes the set, so repeated calls have no further effect.
 */
#include "mods/default/state/per_player.h"

namespace hollowdeep {

void PlayerFlags::set(PlayerName player, bool on) {
  const auto found = names.find(player.view());
  if (on && found == names.end()) names.emplace(player.view());
  if (!on && found != names.end()) names.erase(found);
}

}  // namespace hollowdeep
