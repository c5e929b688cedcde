#pragma once

#include "engine/map/voxel_buffer.h"
#include "engine/mapgen/decorations.h"

namespace hollowdeep {

struct Definitions {
  std::vector<BiomeDef> biomes;
  std::vector<OreDef> ores;
  std::vector<DecorationDef> decorations;
};

// Makes the nodes of a chunk from the seed and the definitions alone; it never sees the map. It looks names up once,
// so it must be made anew when the definitions or the items change.
class Generator {
 public:
  Generator(const Definitions& definitions, const Items& items, std::uint64_t seed);

  VoxelBuffer make(const Area& chunk);
  void decorate(VoxelBuffer& buffer, std::uint64_t seed);
  Column column(int x, int z) const { return terrain_.column(x, z); }

 private:
  const ColumnGrid& columns_for(const Area& area);

  const Definitions& definitions_;
  const Items& items_;
  std::uint64_t seed_;
  Landscape landscape_;
  Terrain terrain_;
  Decorations decorations_;
  std::optional<ColumnGrid> columns_;  // the latest, which the chunks above and below and the second pass share
};

}  // namespace hollowdeep
