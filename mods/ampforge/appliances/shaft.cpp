#include "mods/ampforge/appliances/shaft.h"

#include <memory_resource>
#include <unordered_set>

#include "mods/ampforge/network/transport.h"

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
  if (!map_.is_loaded(next)) return false;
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

// No dig handler runs, so nothing is too hard or too deep, and what a node holds is lost.
void Shaft::dig(NodePos pos) {
  for (const std::string& drop : a_.items.node_drops(map_.name(pos), "", a_.engine.random)) eject_item(drop);
  map_.inventory(miner_).remove("pipe", {kMiningPipe, 1});
  map_.set(pos, Node{pipe_});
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
