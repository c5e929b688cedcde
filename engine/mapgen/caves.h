#pragma once

#include "engine/mapgen/terrain.h"

namespace hollowdeep {

// Carves the tunnels and caverns that pass through a chunk, also those that begin in its neighbours. `columns` may be
// null for a chunk that lies well under any surface.
void carve_caves(VoxelBuffer& chunk, const ColumnGrid* columns, const Items& items, std::uint64_t map_seed);

// Lays blobs of gravel, sand and dirt into the chunk's stone.
void lay_blobs(VoxelBuffer& chunk, const Items& items, Random& random);

}  // namespace hollowdeep
