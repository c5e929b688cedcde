/*
 * Loads tree structures from files and grows them in the living world. grow_structure checks the
 * ground first and changes nothing until has_room agrees; then it sets the tree cell by cell,
 * leaving out whatever meets an obstacle.
 */
#include "mods/default/mapgen/structures.h"

namespace hollowdeep {
namespace {

bool has_room(const Map& map, NodePos sapling, const Area& bounds) {
  for (NodePos pos : bounds)
    if (!map.is_loaded(pos)) return false;
  const NodeDef any_trunk;
  // Only the column over the sapling must be free; branches may be blocked.
  for (NodePos pos = sapling.above(); pos.y <= bounds.max.y; ++pos.y)
    if (!gives_way(map.def(pos), any_trunk)) return false;
  return true;
}

}  // namespace

std::optional<Schematic> load_structure(const Engine& engine, std::string_view file) {
  const std::string path = cat(engine.unit_folder("default"), "/schematics/", file);
  std::optional<Schematic> structure = parse_schematic(read_file(path).value_or(""));
  if (!structure) engine.log.error(cat("cannot read the structure ", path));
  return structure;
}

bool grow_structure(Engine& engine, NodePos pos, const Schematic& tree) {
  Map& map = engine.map;
  const Area bounds = tree.standing_on(pos.below());
  if (!has_room(map, pos, bounds)) return false;

  // Clears the sapling so that it does not stand in the trunk's way.
  map.set(pos, Node{kAir});
  const std::vector<Node> nodes = tree.legend_nodes(engine.items);
  auto cell = tree.cells.begin();
  for (NodePos at : bounds) {
    // Advances before any skip, keeping the cells in step with the positions.
    const std::uint32_t entry = *cell++;
    const Node node = nodes[entry];
    if (node.id == kAir || !Schematic::is_drawn(tree.legend[entry].chance, engine.random)) continue;
    if (gives_way(map.def(at), engine.items.def(node))) map.set(at, node);
  }
  return true;
}

}  // namespace hollowdeep
