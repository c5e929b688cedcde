/*
 * Plants seeds from a player's hand: place_seed makes its checks first and changes the map and the
 * stack only at the end, so a refused click costs no seed.
 */
#include "mods/default/plants/seeds.h"

#include "engine/objects/player.h"
#include "engine/server/rightclick.h"

namespace hollowdeep {

void place_seed(Engine& engine, ItemStack& stack, Player& placer, const Pointed& pointed, std::string_view plant) {
  Map& map = engine.map;
  if (!placer.controls.sneak && run_rightclick_action(map, stack, placer, pointed)) return;
  if (!points_at_free_top(map, pointed) || map.def(pointed.under).groups["soil"] <= 1) return;
  if (!engine.actions.may_place(placer, pointed.above)) return;

  map.set(pointed.above, plant);
  stack.take();
}

bool points_at_free_top(const Map& map, const Pointed& pointed) {
  // A click on a side or the underside fails here, as `above` is then not the node over `under`.
  return pointed.is_node() && pointed.above == pointed.under.above() && map.def(pointed.above).buildable_to;
}

}  // namespace hollowdeep
