/*
 * Finds the right-click action in the definition of the node aimed at and runs it.
 */
#include "engine/server/rightclick.h"

#include "engine/map/map.h"
#include "engine/objects/player.h"

namespace hollowdeep {

bool run_rightclick_action(const Map& map, ItemStack& stack, Player& player, const Pointed& pointed) {
  if (!pointed.is_node()) return false;
  const Node node = map.get(pointed.under);
  const auto& action = map.items().def(node).on_rightclick;
  if (!action) return false;
  // Counted before the action runs, so the action already finds its own click in the number.
  ++player.node_rightclicks;
  action(pointed.under, node, player, stack);
  return true;
}

}  // namespace hollowdeep
