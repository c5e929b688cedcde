/*
 * Captures, turns and places cuboids of nodes. The legend holds the kinds of node and the cells
 * index it in the order of `area()`, which capturing and placing both rely on. Placing turns the
 * legend's nodes once, moves the offset of each cell, and collects the result in a buffer where
 * "ignore" marks what must stay as it is in the map.
 */
#include "engine/map/schematic.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/base/random.h"
#include "engine/map/voxel_buffer.h"

namespace hollowdeep {
namespace {

constexpr NodePos quarter_turned(NodePos direction) { return {direction.z, direction.y, -direction.x}; }

int quarter_turned_facing(int facing) {
  constexpr NodePos kTops[] = {{0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}};
  constexpr int kFacings = 24;
  if (facing >= kFacings) return facing;
  // Looks for the facing whose top and direction are both the turned ones. Facings 4 to 7 have
  // their top at +z, which turns to +x, so their results are among 12 to 15.
  for (int other = 0; other < kFacings; ++other) {
    if (kTops[other / 4] == quarter_turned(kTops[facing / 4]) &&
        facedir_to_dir(other) == quarter_turned(facedir_to_dir(facing)))
      return other;
  }
  return facing;
}

Node quarter_turned(Node node, const Items& items) {
  const Param2 meaning = items.def(node).param2;
  if (meaning == Param2::facedir) node.param2 = std::uint8_t(quarter_turned_facing(node.param2));
  if (meaning == Param2::wallmounted && node.param2 < 6)
    node.param2 = std::uint8_t(dir_to_wallmounted(quarter_turned(wallmounted_to_dir(node.param2))));
  return node;
}

// Where a cell of a cuboid of that size comes to lie, measured from the lowest corner before and after.
NodePos turned_offset(NodePos offset, NodePos size, int quarter_turns) {
  for (int turn = 0; turn < quarter_turns; ++turn) {
    // In a size of 3 by 1 by 2, one turn takes (0, 0, 1) to (1, 0, 2), and the size becomes 2 by 1
    // by 3 for the next turn.
    offset = {offset.z, offset.y, size.x - 1 - offset.x};
    std::swap(size.x, size.z);
  }
  return offset;
}

}  // namespace

Schematic Schematic::filled(NodePos size, Entry entry) {
  Schematic schematic{.size = size, .legend = {std::move(entry)}};
  schematic.cells.resize(std::size_t(schematic.area().volume()));
  return schematic;
}

std::vector<Node> Schematic::legend_nodes(const Items& items) const {
  std::vector<Node> nodes;
  for (const Entry& entry : legend) {
    const NodeDef* def = items.find_node(entry.node);
    nodes.push_back({def ? def->id : kIgnore, 0, std::uint8_t(entry.param2)});
  }
  return nodes;
}

// Without the first test a chance of 255 would still fail on a draw of 255.
bool Schematic::is_drawn(int chance, Random& random) { return chance >= kAlways || random.between(0, 255) < chance; }

bool gives_way(const NodeDef& old, const NodeDef& grown) {
  if (old.id == kIgnore || old.liquid.type != Liquid::Type::none) return false;
  if (old.drawtype == Drawtype::allfaces_optional) return grown.drawtype == Drawtype::normal;
  return old.buildable_to || old.drawtype == Drawtype::airlike;
}

Schematic capture_schematic(Map& map, const Area& area, std::span<const NodeChance> chances) {
  const VoxelBuffer buffer(map, area);
  std::unordered_map<NodePos, int, NodePosHash> chance_at;
  for (const NodeChance& given : chances)
    if (area.contains(given.pos)) chance_at[given.pos] = std::clamp(given.chance, 0, Schematic::kAlways);

  Schematic schematic{.size = area.size()};
  std::map<std::tuple<ContentId, int, int>, std::uint32_t> places;
  for (NodePos pos : area) {
    const Node node = buffer.get(pos);
    const int* given = find_in(chance_at, pos);
    const int chance = given ? *given : Schematic::kAlways;
    // The size is read before the insertion, so a new entry gets the index that `push_back` is
    // about to fill in the legend.
    const auto [place, is_new] = places.try_emplace({node.id, node.param2, chance}, std::uint32_t(places.size()));
    if (is_new) schematic.legend.push_back({map.items().name(node), node.param2, chance});
    schematic.cells.push_back(place->second);
  }
  return schematic;
}

void place_schematic(Map& map, const Schematic& schematic, NodePos corner, Random& random, int quarter_turns) {
  // Keeps the remainder of 4, for negative turns too: 5 becomes 1 and -1 becomes 3.
  quarter_turns &= 3;
  std::vector<Node> nodes = schematic.legend_nodes(map.items());
  for (Node& node : nodes)
    for (int turn = 0; turn < quarter_turns; ++turn) node = quarter_turned(node, map.items());

  const auto target = [&](NodePos offset) { return corner + turned_offset(offset, schematic.size, quarter_turns); };
  const Area area = Area::between(target({}), target(schematic.area().max));
  VoxelBuffer buffer(area, Node{kIgnore});
  auto cell = schematic.cells.begin();
  // The chances are drawn in the unturned order, so equal random states place the same cells
  // however the schematic is turned.
  for (NodePos offset : schematic.area()) {
    const std::uint32_t entry = *cell++;
    if (Schematic::is_drawn(schematic.legend[entry].chance, random)) buffer.set(target(offset), nodes[entry]);
  }
  buffer.write_to(map);
  // Cells left at "ignore" by chance or by an unknown name kept their node, so they keep their
  // meta and timers too.
  map.erase_meta_and_timers(area, [&](NodePos pos) { return buffer.get(pos).id != kIgnore; });
}

}  // namespace hollowdeep
