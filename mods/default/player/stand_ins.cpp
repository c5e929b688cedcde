#include "mods/default/player/stand_ins.h"

namespace hollowdeep {

void stand_in_for_depth_ranges(Default& d) {
  d.engine.hooks.join.add([&d](Player& player) { d.aeons.unlock(player, "vanilla"); });
}

void stand_in_for_hunger(Default& d) {
  d.engine.hooks.step.add([&d, air = d.engine.items.containing("air")](double) {
    for (const Player* player : d.engine.objects.players()) {
      if (d.isghost.has(*player)) continue;
      d.oldpos[*player] = player->pos();
      d.jumped.set(*player, air.contains(d.engine.map.get(node_at(player->pos()).below())));
    }
  });
}

}  // namespace hollowdeep
