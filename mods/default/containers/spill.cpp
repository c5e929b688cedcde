#include "mods/default/containers/spill.h"

namespace hollowdeep {

void spill_when_dug(Engine& engine, NodeDef& def) {
  def.after_dig_node = [&engine](NodePos pos, Node, const NodeMeta& old_meta, Object*) {
    const auto scatter = [&] { return engine.random.between(-5, 5) / 10.0; };
    for (const Inventory::List& list : old_meta.inventory().lists())
      for (const ItemStack& stack : list.slots)
        if (!stack.empty()) engine.actions.spawn_item(pos.centre() + Vec3{scatter(), 0, scatter()}, stack);
  };
}

}  // namespace hollowdeep
