#include "mods/ampforge/appliances/shaft.h"

#include <memory_resource>
#include <unordered_set>

#include "mods/ampforge/network/transport.h"
#include "mods/default/functions/dig_permission.h"

namespace hollowdeep::ampforge {
namespace {

constexpr NodePos kDown{0, -1, 0};
constexpr NodePos kWalk[] = {kDown, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}};

// Along x first, then along z.
NodePos step_towards(NodePos from, NodePos to) {
  const int axis = from.x != to.x ? 0 : 2;
  from[axis] += to[axis] > from[axis] ? 1 : -1;
  return from;
}

}  // namespace

Shaft::Shaft(Ampforge& a, NodePos miner) : a_(a), miner_(miner), placer_(a.map.read_meta(miner).get("builder")) {}

Shaft::Pipe Shaft::pipe_at(NodePos pos) const {
  if (map_.get(pos).id != pipe_) return Pipe::none;
  const NodeMeta& meta = map_.read_meta(pos);
  const std::string builder = meta.get("builder"), laid_for = meta.get(kLaidFor);
  if (builder.empty() && laid_for.empty()) return Pipe::unrecorded;
  return !placer_.empty() && (builder == placer_ || laid_for == placer_) ? Pipe::own : Pipe::none;
}

// A shaft that a miner dug before its pipes were recorded runs straight down from the miner, or from a pipe that its
// placer laid, and may bend sideways at the bottom towards an ore. Unrecorded pipes lead on only that way, so that no
// pipe that the miner did not lay itself, or that its placer did not lay, can join a shaft from the side or from above.
bool Shaft::leads_on(Pipe from, NodePos way, Pipe to) {
  if (to == Pipe::own) return true;
  return to == Pipe::unrecorded && (way == kDown || (way.y == 0 && from == Pipe::unrecorded));
}

NodePos Shaft::current_pos() const {
  std::pmr::monotonic_buffer_resource memory;
  std::pmr::unordered_set<NodePos, NodePosHash> visited(&memory);
  Pipe here = Pipe::none;  // the miner
  for (NodePos end = miner_;;) {
    Pipe next = Pipe::none;
    const auto onward = std::ranges::find_if(kWalk, [&](NodePos way) {
      next = pipe_at(end + way);
      return leads_on(here, way, next) && visited.insert(end + way).second;
    });
    if (onward == std::end(kWalk)) return end;
    end += *onward;
    here = next;
  }
}

bool Shaft::advance(int radius) {
  const NodePos end = current_pos();
  const std::optional<NodePos> ore = end == miner_ ? std::nullopt : ore_beside(end, radius);
  const NodePos next = ore ? step_towards(end, *ore) : end.below();
  if (!map_.is_loaded(next) || !may_dig(next)) return false;
  dig(next);
  if (next == ore) pull_pipes();
  return true;
}

void Shaft::pull_pipes() {
  const ItemStack pipe(kMiningPipe, 1);
  for (std::vector<std::pair<NodePos, Pipe>> ends{{miner_, Pipe::none}}; !ends.empty();) {
    const auto [from, kind] = ends.back();
    ends.pop_back();
    for (const NodePos way : adjlist) {
      const Pipe next = pipe_at(from + way);
      if (!leads_on(kind, way, next)) continue;
      eject_item(map_.inventory(miner_).add("pipe", pipe));
      map_.set(from + way, Node{kAir});
      ends.emplace_back(from + way, next);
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
// or a liquid, so those need no tool.
bool Shaft::may_dig(NodePos pos) const {
  const NodeDef& def = map_.def(pos);
  if (!may_dig_for(a_.default_, placer_, pos, def)) return false;
  return def.buildable_to || a_.items.dig_time(def, map_.read_meta(miner_).inventory().get("drill", 1).name);
}

// The drops are those of a dig without a tool. As after a dig by hand, the node's after-dig action follows in the
// next step with the meta that the node had, so that a chest or a furnace spills what it held.
void Shaft::dig(NodePos pos) {
  const Node node = map_.get(pos);
  NodeMeta held = map_.read_meta(pos);
  for (const std::string& drop : a_.items.node_drops(map_.name(pos), "", a_.engine.random)) eject_item(drop);
  map_.inventory(miner_).remove("pipe", {kMiningPipe, 1});
  map_.set(pos, Node{pipe_});
  map_.meta(pos).set(kLaidFor, placer_);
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
