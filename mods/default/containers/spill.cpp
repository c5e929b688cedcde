/*
 * Spills from the old meta passed to the handler, since digging comes first.
 */
#include "mods/default/containers/spill.h"

namespace hollowdeep {

void spill_when_dug(Engine& engine, NodeDef& def) {
  def.after_dig_node = [&engine](NodePos pos, Node, const NodeMeta& old_meta, Object*) {
    spill_lists(engine, pos, old_meta);
  };
}

}  // namespace hollowdeep
