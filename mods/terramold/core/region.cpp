/*
 * Holds the limits on a region, and the means to carry nodes with their meta. within_limits() is
 * the gate that keep_loaded() also passes through. Cell reads a node and its meta together, and
 * LinkedNodes keeps such cells from before an edit to write back those that the edit lost.
 */
#include "mods/terramold/core/region.h"

namespace hollowdeep::terramold {

Axis axis_named(std::string_view letter) {
  if (letter != "x" && letter != "y" && letter != "z") throw Refusal("Axis must be x, y, or z!");
  return letter[0] - 'x';
}

// The other two in rising order: 1 gives {0, 2}.
std::pair<Axis, Axis> get_axis_others(Axis axis) { return {axis == 0 ? 1 : 0, axis == 2 ? 1 : 2}; }

Vec3 along(Axis axis, double distance) {
  Vec3 offset;
  offset[axis] = distance;
  return offset;
}

Area within_limits(Vec3 corner, Vec3 opposite) {
  const Area region = Area::between(node_at(corner), node_at(opposite));
  if (!within_map(region.min) || !within_map(region.max)) throw Refusal("that would reach beyond the edge of the map");
  // The map loads and buffers whole blocks, so these are what the limit counts.
  const std::int64_t held = blocks_of(region).volume() * area_of({}).volume();
  // Two nodes on either side of a block border count as two whole blocks.
  if (held > kMaxAreaVolume)
    throw Refusal(cat("the region is too large: its map blocks (", kBlockSize, " nodes a side) hold ", held,
                      " nodes, and at most ", kMaxAreaVolume, " can be edited at once"));
  return region;
}

void keep_loaded(Map& map, const Area& region) { map.load(within_limits(region.min, region.max)); }

Cell::Cell(const Map& map, NodePos pos) : node(map.get(pos)), meta_(map.meta_to_share(pos)) {}

void Cell::write(Map& map, NodePos pos) const {
  // Where the node could not be set, the meta there is left alone.
  if (map.set(pos, node)) give_meta(map, pos);
}

void Cell::stamp(Map& map, NodePos pos) const {
  if (!map.swap(pos, Node{node.id, 0, node.param2})) return;
  map.stop_timer(pos);
  give_meta(map, pos);
}

// A cell without meta clears the place, or the new node would take over what the old one left.
void Cell::give_meta(Map& map, NodePos pos) const { meta_ ? map.share_meta(pos, *meta_) : map.erase_meta(pos); }

bool got_lost(const Map& map, NodePos pos, ContentId node) {
  return map.items().def(node).after_destruct && map.def(pos).drawtype == Drawtype::airlike;
}

// Must be built before the edit, while the nodes are still whole.
LinkedNodes::LinkedNodes(Map& map, const Area& region) : map_(map) {
  const NodeSet linked = map.items().where([](const NodeDef& def) { return bool(def.after_destruct); });
  for (const NodePos pos : map.find_in(region, linked)) cells_.emplace_back(pos, Cell(map, pos));
}

// Call this after the edit. `destination` is asked twice for a lost node, so it must give the same
// answer both times.
void LinkedNodes::make_good(const std::function<NodePos(NodePos)>& destination) const {
  for (const auto& [pos, cell] : cells_)
    if (got_lost(map_, destination(pos), cell.node.id)) cell.write(map_, destination(pos));
}

}  // namespace hollowdeep::terramold
