#include "mods/ampforge/appliances/shaft.h"

#include <memory_resource>
#include <unordered_set>

#include "mods/ampforge/network/transport.h"
#include "mods/default/functions/dig_permission.h"

namespace hollowdeep::ampforge {
namespace {

// Along x first, then along z.
NodePos step_towards(NodePos from, NodePos to) {
  const int axis = from.x != to.x ? 0 : 2;
  from[axis] += to[axis] > from[axis] ? 1 : -1;
  return from;
}

}  // namespace

NodePos Shaft::current_pos() const {
  std::pmr::monotonic_buffer_resource memory;
  std::pmr::unordered_set<NodePos, NodePosHash> visited(&memory);
  for (NodePos end = miner_;;) {
    const auto onward = std::ranges::find_if(
        adjlist, [&](NodePos way) { return map_.get(end + way).id == pipe_ && visited.insert(end + way).second; });
    if (onward == adjlist.end()) return end;
    end += *onward;
  }
}

bool Shaft::advance(int radius) {
  const NodePos end = current_pos();
  const std::optional<NodePos> ore = end == miner_ ? std::nullopt : ore_beside(end, radius);
  const NodePos next = ore ? step_towards(end, *ore) : end.below();
  if (!map_.is_loaded(next) || !may_dig(end, next)) return false;
  dig(next);
  if (next == ore) pull_pipes();
  return true;
}

void Shaft::pull_pipes() {
  const ItemStack pipe(kMiningPipe, 1);
  for (std::vector<NodePos> ends{miner_}; !ends.empty();) {
    const NodePos from = ends.back();
    ends.pop_back();
    for (const NodePos way : adjlist) {
      if (map_.get(from + way).id != pipe_) continue;
      eject_item(map_.inventory(miner_).add("pipe", pipe));
      map_.set(from + way, Node{kAir});
      ends.push_back(from + way);
    }
  }
}

// The first in this order, not the nearest.
std::optional<NodePos> Shaft::ore_beside(NodePos end, int radius) const {
  for (int x = -radius; x <= radius; ++x)
    for (int z = -radius; z <= radius; ++z)
      if (const NodePos pos = end + NodePos{x, 0, z}; a_.ores.contains(map_.get(pos))) return pos;
  return std::nullopt;
}

// The miner digs in the stead of the player who placed it, with its drill. A placement would take the place of air
// or a liquid, so those need no tool. A pipe that another player laid would lead the miner where its placer never
// sent it, so the shaft goes on only from the miner, or from a pipe that the miner or its placer laid.
bool Shaft::may_dig(NodePos end, NodePos pos) const {
  const NodeDef& def = map_.def(pos);
  const NodeMeta& miner = map_.read_meta(miner_);
  const std::string placer = miner.get("builder");
  const std::string layer = map_.read_meta(end).get("builder");
  if (end != miner_ && !layer.empty() && layer != placer) return false;
  if (!may_dig_for(a_.default_, placer, pos, def)) return false;
  return def.buildable_to || a_.items.dig_time(def, miner.inventory().get("drill", 1).name);
}

// The drops are those of a dig without a tool. As after a dig by hand, the node's after-dig action follows in the
// next step with the meta that the node had, so that a chest or a furnace spills what it held.
void Shaft::dig(NodePos pos) {
  const Node node = map_.get(pos);
  NodeMeta held = map_.read_meta(pos);
  for (const std::string& drop : a_.items.node_drops(map_.name(pos), "", a_.engine.random)) eject_item(drop);
  map_.inventory(miner_).remove("pipe", {kMiningPipe, 1});
  map_.set(pos, Node{pipe_});
  if (!a_.items.def(node).after_dig_node) return;
  a_.engine.after(0, [&engine = a_.engine, pos, node, held = std::move(held)] {
    engine.items.def(node).after_dig_node(pos, node, held, nullptr);
  });
}

// Into the first chest beside the miner that has room for all of it, else on top of the miner.
void Shaft::eject_item(const ItemStack& stack) {
  if (stack.empty()) return;
  for (const NodePos way : adjlist) {
    const NodePos chest = miner_ + way;
    if (!map_.is(chest, "default:chest") || !map_.read_meta(chest).inventory().has_room("main", stack)) continue;
    map_.inventory(chest).add("main", stack);
    return;
  }
  a_.engine.actions.spawn_item(miner_.above(), stack);
}

}  // namespace hollowdeep::ampforge
