#pragma once

#include <span>

#include "engine/map/map.h"

namespace hollowdeep {

// A cuboid of nodes without meta. As text it is its size, a legend and its layers from the bottom up:
//
//   # Lines like this one, and empty ones, are skipped.
//   schematic 3 2 1
//   . = air
//   T = default:tree
//   l = default:leaves_common chance=128 param2=1
//   layer
//   .T.
//   layer
//   lTl
//
// A layer has one row for each z, and a row one symbol for each x. All symbols are of one length.
struct Schematic {
  static constexpr int kAlways = 255;

  struct Entry {
    std::string node;
    int param2 = 0;
    int chance = kAlways;  // of being placed, out of 256; 0 is never

    auto operator<=>(const Entry&) const = default;
  };

  NodePos size;
  std::vector<Entry> legend;
  std::vector<std::uint32_t> cells;  // places in the legend, in the order of area()

  static Schematic filled(NodePos size, Entry entry);

  Area area() const { return {{}, size - NodePos{1, 1, 1}}; }
  // What it covers when it is centred in x and z, its lowest layer on top of `ground`.
  Area standing_on(NodePos ground) const { return area().moved(ground + NodePos{-size.x / 2, 1, -size.z / 2}); }
  // The legend as nodes; "ignore" stands for names that nobody registered.
  std::vector<Node> legend_nodes(const Items& items) const;
  static bool is_drawn(int chance, Random& random);
};

// Whether a node of a structure that grows into the land takes the place of `old`: open space and what can be built
// over give way to anything, and leaves to a full block.
bool gives_way(const NodeDef& old, const NodeDef& grown);

// Nothing when the text is not a well-formed schematic of at most kMaxAreaVolume nodes.
std::optional<Schematic> parse_schematic(std::string_view text);
std::string format_schematic(const Schematic& schematic);

struct NodeChance {
  NodePos pos;
  int chance = Schematic::kAlways;  // brought into 0 to 255
};

// Loads the area and copies it. Of two chances for one node the later holds; those outside the area are passed over.
// Throws std::length_error like Map::load.
Schematic capture_schematic(Map& map, const Area& area, std::span<const NodeChance> chances = {});

// Loads what it covers and overwrites it, air included, with the lowest corner at `corner`. It runs no action; the
// nodes that it replaces lose their meta and timers. Each quarter turn takes +z to +x, and turns the nodes too.
void place_schematic(Map& map, const Schematic& schematic, NodePos corner, Random& random, int quarter_turns = 0);

}  // namespace hollowdeep
