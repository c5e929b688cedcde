/*
 * Moves or turns the nodes of a region: scaling, swapping two axes, flipping, rotating, or
 * changing only the direction a node faces. A quarter turn is a flip followed by a transpose, a
 * half turn is two flips. Target areas are checked and loaded before the first write. Flip and
 * transpose swap nodes in place, so they record linked nodes beforehand and put them right once
 * all the swaps are done.
 */
#include "mods/terramold/core/operations.h"

namespace hollowdeep::terramold {
namespace {

// By quarter turns, then by the old mount.
constexpr std::uint8_t kTurnedMounts[4][6] = {
    {0, 1, 2, 3, 4, 5}, {0, 1, 5, 4, 2, 3}, {0, 1, 3, 2, 5, 4}, {0, 1, 4, 5, 3, 2}};

int quarter_turns(int degrees) {
  if (degrees % 90 != 0) throw Refusal("Only 90 degree increments are supported!");
  // Brings negative and repeated turns into 0 to 3: -90 gives -1, then (-1 + 4) % 4 = 3, and 450
  // gives 1.
  return (degrees / 90 % 4 + 4) % 4;
}

void exchange(Map& map, NodePos a, NodePos b) {
  // Both cells are taken before either write, because the first write replaces what stood at `b`.
  const Cell from_a(map, a), from_b(map, b);
  from_a.write(map, b);
  from_b.write(map, a);
}

// `pos` with its offsets from the low corner exchanged on the two axes.
NodePos mirrored(const Area& region, NodePos pos, Axis first, Axis second) {
  NodePos offset = pos - region.min;
  std::swap(offset[first], offset[second]);
  return region.min + offset;
}

void load_for_transposing(Map& map, const Area& region, Axis first, Axis second) {
  const NodePos high = mirrored(region, region.max, first, second);
  const Area transposed = within_limits(region.min, high);
  keep_loaded(map, region);
  keep_loaded(map, transposed);
}

}  // namespace

Reshaped stretch(Map& map, const Area& region, NodePos factors) {
  if (std::min({factors.x, factors.y, factors.z}) < 1) throw Refusal("scaling factors must be 1 or more");
  Vec3 high;
  // Worked out in double so that a huge factor reaches the limit check instead of overflowing an
  // int. Three nodes from 10, stretched by 2, end at 10 + 6 - 1 = 15.
  for (const Axis axis : {0, 1, 2}) high[axis] = region.min[axis] + double(region.size()[axis]) * factors[axis] - 1;
  const Area stretched = within_limits(region.min, high);
  keep_loaded(map, stretched);

  // Backwards, since a node's copies land at its own offset or beyond: with factor 2, offset 2
  // fills 4 and 5, then 1 fills 2 and 3. Going forwards would overwrite nodes not yet read.
  walk_backwards(region, [&](NodePos pos) {
    const Cell cell(map, pos);
    const NodePos offset = pos - region.min;
    const NodePos corner = region.min + NodePos{offset.x * factors.x, offset.y * factors.y, offset.z * factors.z};
    for (const NodePos at : Area{corner, corner + factors - NodePos{1, 1, 1}}) cell.stamp(map, at);
  });
  return {stretched.volume(), stretched};
}

Reshaped transpose(Map& map, const Area& region, Axis first, Axis second) {
  load_for_transposing(map, region, first, second);
  // Each pair must be swapped once, starting from the longer side. In a 3 by 2 region, offset (2,
  // 0) has its partner (0, 2) outside, so a walk from the shorter side would miss it.
  const bool first_is_longer = region.size()[first] > region.size()[second];
  const LinkedNodes linked(map, region);
  walk(region, [&](NodePos pos) {
    const NodePos offset = pos - region.min;
    if (first_is_longer ? offset[first] > offset[second] : offset[first] < offset[second])
      exchange(map, pos, mirrored(region, pos, first, second));
  });
  linked.make_good([&](NodePos pos) { return mirrored(region, pos, first, second); });
  return {region.volume(), {region.min, mirrored(region, region.max, first, second)}};
}

Count flip(Map& map, const Area& region, Axis axis) {
  keep_loaded(map, region);
  Area lower_half = region;
  // Of 5 layers this takes offsets 0 to 2, the middle one swapping with itself; of 4 it takes 0
  // and 1.
  lower_half.max[axis] = region.min[axis] + (region.size()[axis] - 1) / 2;
  const auto opposite = [&](NodePos pos) {
    pos[axis] = region.min[axis] + region.max[axis] - pos[axis];
    return pos;
  };
  const LinkedNodes linked(map, region);
  walk(lower_half, [&](NodePos pos) { exchange(map, pos, opposite(pos)); });
  linked.make_good(opposite);
  return lower_half.volume();
}

Reshaped rotate(Map& map, const Area& region, Axis axis, int degrees) {
  const auto [first, second] = get_axis_others(axis);
  const int turns = quarter_turns(degrees);
  if (turns == 0) return {0, region};
  if (turns == 2) {
    flip(map, region, first);
    return {flip(map, region, second), region};
  }
  load_for_transposing(map, region, first, second);  // so that a refusal comes before the flip
  // Flipping the first axis and transposing sends offset (f, s) to (s, F - 1 - f), where F is the
  // first side's length; flipping the second turns the other way.
  flip(map, region, turns == 1 ? first : second);
  return transpose(map, region, first, second);
}

Count orient(Map& map, const Area& region, int degrees) {
  const int turns = quarter_turns(degrees);
  if (turns == 0) return 0;
  keep_loaded(map, region);

  std::vector<std::pair<NodePos, Cell>> turned;
  walk(region, [&](NodePos pos) {
    const Param2 kind = map.def(pos).param2;
    if (kind != Param2::facedir && kind != Param2::wallmounted) return;
    Cell cell(map, pos);
    std::uint8_t& param2 = cell.node.param2;
    if (kind == Param2::facedir && param2 < 4) param2 = (param2 + turns) % 4;
    if (kind == Param2::wallmounted && param2 < 6) param2 = kTurnedMounts[turns][param2];
    turned.emplace_back(pos, std::move(cell));
  });
  for (const auto& [pos, cell] : turned) cell.write(map, pos);
  // Writing one node can make another drop out, so those that are gone get written again once
  // their neighbours stand.
  for (const auto& [pos, cell] : turned)
    if (got_lost(map, pos, cell.node.id)) cell.write(map, pos);
  return Count(turned.size());
}

}  // namespace hollowdeep::terramold
