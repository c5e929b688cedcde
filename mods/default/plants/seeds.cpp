#include "mods/default/plants/seeds.h"

#include "engine/objects/player.h"
#include "engine/server/rightclick.h"

namespace hollowdeep {

void place_seed(Map& map, ItemStack& stack, Player& placer, const Pointed& pointed, std::string_view plant) {
  if (!placer.controls.sneak && run_rightclick_action(map, stack, placer, pointed)) return;
  if (!points_at_free_top(map, pointed) || map.def(pointed.under).groups["soil"] <= 1) return;

  map.set(pointed.above, plant);
  stack.take();
}

bool points_at_free_top(const Map& map, const Pointed& pointed) {
  return pointed.is_node() && pointed.above == pointed.under.above() && map.def(pointed.above).buildable_to;
}

}  // namespace hollowdeep
