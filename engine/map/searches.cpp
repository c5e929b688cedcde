#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/map/map_state.h"

namespace hollowdeep {
namespace {

constexpr double kFinestSightStep = 0.01;

auto area_order(NodePos pos) { return std::tuple(pos.z, pos.y, pos.x); }

std::int64_t squared_distance(NodePos a, NodePos b) {
  const std::int64_t x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
  return x * x + y * y + z * z;
}

NodePos nearest_within(const Area& area, NodePos to) {
  for (int axis = 0; axis < 3; ++axis) to[axis] = std::clamp(to[axis], area.min[axis], area.max[axis]);
  return to;
}

// Calls `search(block, part)` for each part of the area whose block holds one of the nodes. The block is null for land
// that is not loaded, which matches "ignore" unless the area is too large to list.
template <class Search>
void search_blocks(const BlockTable& blocks, const Area& whole, const NodeSet& nodes, Search search) {
  const Area area = whole.clipped_to(kWholeMap);
  if (area.empty()) return;
  const bool wants_unloaded = nodes.contains(kIgnore);
  const auto offer = [&](BlockPos pos, const Block* block) {
    if (block ? block->nodes.holds(nodes) : wants_unloaded) search(block, area_of(pos).clipped_to(area));
  };
  if (area.volume() <= kMaxAreaVolume)
    for (const BlockPos pos : blocks_of(area)) offer(pos, blocks.find(pos));
  else
    for (const Block* block : blocks.within(blocks_of(area))) offer(block->pos, block);
}

bool matches(const Block* block, NodePos pos, const NodeSet& nodes) {
  return !block || nodes.contains(block->nodes[cell_of(pos)]);
}

// The nearest node offered so far. Of equally near ones, the first in Area's order.
struct Nearest {
  NodePos centre;
  std::optional<NodePos> pos{};
  std::int64_t squared = std::numeric_limits<std::int64_t>::max();

  void offer(NodePos candidate) {
    const std::int64_t its = squared_distance(candidate, centre);
    if (its == 0 || its > squared || (its == squared && area_order(*pos) < area_order(candidate))) return;
    pos = candidate;
    squared = its;
  }
};

}  // namespace

std::optional<NodePos> Map::find_near(NodePos centre, int radius, const NodeSet& nodes) const {
  radius = std::min(radius, 2 * kMapLimit);
  Nearest nearest{centre};
  // In growing cubes, so that a node close by is found without reading the far blocks.
  for (int reach = 0; reach < radius && nearest.squared > std::int64_t{reach} * reach;) {
    reach = std::min(radius, 2 + 4 * reach);
    search_blocks(state_->blocks, Area::around(centre, reach), nodes, [&](const Block* block, const Area& part) {
      if (squared_distance(nearest_within(part, centre), centre) > nearest.squared) return;
      for (const NodePos pos : part)
        if (matches(block, pos, nodes)) nearest.offer(pos);
    });
  }
  return nearest.pos;
}

std::vector<NodePos> Map::find_in(const Area& area, const NodeSet& nodes) const {
  std::vector<NodePos> found;
  search_blocks(state_->blocks, area, nodes, [&](const Block* block, const Area& part) {
    for (const NodePos pos : part)
      if (matches(block, pos, nodes)) found.push_back(pos);
  });
  std::ranges::sort(found, {}, area_order);
  return found;
}

std::optional<NodePos> Map::sight_blocker(Vec3 from, Vec3 to, double step) const {
  const BlockTable& blocks = state_->blocks;
  step = step > 0 ? std::max(step, kFinestSightStep) : 1;
  const double span = distance(from, to);
  const Vec3 direction = normalized(to - from);
  // However far the end is, the walk stops where the loaded land does.
  for (int sample = 0; sample * step < span; ++sample)
    if (const NodePos pos = node_at(from + direction * (sample * step)); blocks.node(pos).id != kAir) return pos;
  for (const Vec3 end : {from, to})
    if (const NodePos pos = node_at(end); blocks.node(pos).id != kAir) return pos;
  return std::nullopt;
}

}  // namespace hollowdeep
