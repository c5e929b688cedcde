/*
 * Picks the node that an item would fill and tests it separately, because the node in front of the
 * pointed one may itself be occupied or not loaded.
 */
#include "mods/default/functions/direct_placing.h"

namespace hollowdeep {

NodePos placing_target(const Map& map, const Pointed& pointed) {
  const NodeDef& under = map.def(pointed.under);
  return under.buildable_to || !under.registered ? pointed.under : pointed.above;
}

bool may_build_at(Engine& engine, Player& placer, NodePos pos) {
  const Map& map = engine.map;
  return map.is_loaded(pos) && map.def(pos).buildable_to && engine.actions.may_place(placer, pos);
}

}  // namespace hollowdeep
