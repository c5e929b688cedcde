#include "mods/default/plants/seeds.h"

#include "engine/objects/player.h"

namespace hollowdeep {

void place_seed(Map& map, ItemStack& stack, Player& placer, const Pointed& pointed, std::string_view plant) {
  if (!pointed.is_node()) return;

  const NodeDef& ground = map.def(pointed.under);
  if (ground.on_rightclick && !placer.controls.sneak) {
    ground.on_rightclick(pointed.under, map.get(pointed.under), placer, stack);
  } else if (points_at_free_top(map, pointed) && ground.groups["soil"] > 1) {
    map.set(pointed.above, plant);
    stack.take();
  }
}

bool points_at_free_top(const Map& map, const Pointed& pointed) {
  return pointed.is_node() && pointed.above == pointed.under.above() && map.def(pointed.above).buildable_to;
}

}  // namespace hollowdeep
