/*
 * Unlocks "vanilla" in `aeons` for each player who joins.
 */
#include "mods/default/player/stand_ins.h"

namespace hollowdeep {

void stand_in_for_depth_ranges(Default& d) {
  d.engine.hooks.join.add([&d](Player& player) { d.aeons.unlock(player, "vanilla"); });
}

}  // namespace hollowdeep
