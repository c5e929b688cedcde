#include "mods/default/functions/direct_placing.h"

#include "mods/default/functions/reincarnator_guard.h"

namespace hollowdeep {

NodePos placing_target(const Map& map, const Pointed& pointed) {
  const NodeDef& under = map.def(pointed.under);
  return under.buildable_to || !under.registered ? pointed.under : pointed.above;
}

bool may_build_at(const Default& default_, const Player& placer, NodePos pos) {
  const Map& map = default_.engine.map;
  return map.is_loaded(pos) && map.def(pos).buildable_to && !reincarnator_forbids_placing(default_, placer, pos);
}

}  // namespace hollowdeep
