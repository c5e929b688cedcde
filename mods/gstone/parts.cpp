/*
 * Starts a part's definition from a row of data, and hooks one callback up twice, as the Member
 * action and for placement by a player.
 */
#include "mods/gstone/parts.h"

namespace hollowdeep::gstone {

NodeDef part_from(const NodeRow& row, Drawtype drawtype, const NodeSounds& sounds) {
  NodeDef def = node_from(row, sounds);
  def.drawtype = drawtype;
  def.light_passes = true;
  return def;
}

void update_when_placed(NodeDef& def, const std::function<void(NodePos)>& on_update) {
  def.extras.set(Member{on_update});
  def.after_place_node = [on_update](NodePos pos, Player&, ItemStack&, const Pointed&) { on_update(pos); };
}

}  // namespace hollowdeep::gstone
