/*
 * Gives nodes an efficiency value in their meta when they are constructed, and changes that value
 * on request until the node is used up and removed. The construct actions are wrapped in a delayed
 * callback, so the wrapping covers the nodes registered by then.
 */
#include "mods/breakdown/breakdown.h"

namespace hollowdeep::breakdown {
namespace {

constexpr std::string_view kEfficiency = "efficiency";
constexpr int kAsNew = 100;

void wrap_construct_actions(Engine& engine) {
  for (const NodeDef* node : engine.items.all_nodes()) {
    engine.items.override_node(node->name, [&map = engine.map](NodeDef& def) {
      // The capture copies the former action before the assignment replaces it. That action runs
      // first, so the value is written after whatever it does to the meta.
      def.on_construct = [&map, construct = def.on_construct](NodePos pos) {
        if (construct) construct(pos);
        map.set_meta_text(pos, kEfficiency, std::to_string(kAsNew));
      };
    });
  }
}

// The lists are emptied too, or a destruct action that spills would do so again.
void spill(Engine& engine, NodePos pos) {
  // The contents are held in a local vector, since the loop clears each inventory list before it
  // spawns the stacks.
  const std::vector<Inventory::List> lists = engine.map.read_meta(pos).inventory().lists();
  for (const Inventory::List& list : lists) {
    engine.map.inventory(pos).clear(list.name);
    for (const ItemStack& stack : list.slots)
      if (!stack.empty()) engine.actions.spawn_item(pos, stack);
  }
}

}  // namespace

Breakdown::Breakdown(Engine& engine, Default&) {
  engine.after(1, [&engine] { wrap_construct_actions(engine); });
  engine.log.print("[OK] Breakdown loaded");
}

void alter_efficiency(Engine& engine, NodePos pos, int delta) {
  // The sum is made in double, so a large delta can't overflow an int. 100 with a delta of -100
  // leaves 0, which removes the node.
  const int left = to_int(double(engine.map.read_meta(pos).get_int(kEfficiency)) + delta);
  if (left > 0) return engine.map.set_meta_text(pos, kEfficiency, std::to_string(left));

  spill(engine, pos);
  engine.actions.remove_node(pos);
}

}  // namespace hollowdeep::breakdown
