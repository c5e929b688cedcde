#pragma once

#include "engine/map/schematic.h"

// What a game tells the generator. Nodes are named as text and looked up when land is made, so a definition may name
// nodes and aliases that are registered after it.
namespace hollowdeep {

inline constexpr int kSeaLevel = 1;

// Both ends included.
struct Heights {
  int min = -kMapLimit, max = kMapLimit;

  constexpr bool holds(int y) const { return y >= min && y <= max; }
};

// A column of land takes the biome nearest in heat and humidity among those whose heights hold its surface; of two
// that are as near, the one registered first. Where a node is unset or unknown, plain stone or water stands in.
struct BiomeDef {
  struct Layer {
    std::string node;
    int depth = 0;
  };

  std::string name;
  Layer top, filler;  // a top of air cuts into the land
  std::string stone;  // a shell under the filler
  Layer water_top;
  std::string water;
  int water_level = kSeaLevel;
  double heat = 0, humidity = 0;
  Heights heights;
};

// Clusters scattered through a host node. With an unknown ore or host it does nothing.
struct OreDef {
  std::string ore, host;
  int scarcity = 1;  // nodes of volume to one cluster, on average; at 1 no host node is left
  int count = 1;     // ore nodes in a cluster
  int size = 1;      // the edge of the cube that holds a cluster
  Heights heights;
  bool mirrored = false;  // also at the same heights on the other side of y 0
  int param2 = 0;
};

// A node or a structure that stands on the surface. It takes only open space and erases no terrain.
struct DecorationDef {
  std::vector<std::string> place_on;   // ids and "group:" patterns
  int cell_side = 16;                  // the squares in which places are counted
  double fill_ratio = 0;               // the share of a square's columns that are tried
  std::vector<std::string> biomes;     // any when empty; names that no biome bears match nothing
  Heights heights;                     // of the ground
  std::vector<std::string> nodes;      // one of these is placed...
  std::optional<Schematic> structure;  // ...or this, centred in x and z, its lowest layer on top of the ground
  std::string next_to;                 // when given, an id or pattern that must touch the ground node
};

}  // namespace hollowdeep
