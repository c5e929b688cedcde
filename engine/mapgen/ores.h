#pragma once

#include "engine/mapgen/definitions.h"

namespace hollowdeep {

class VoxelBuffer;

// Lays the rows in order. Clusters stay inside the chunk and their band.
void lay_ores(VoxelBuffer& chunk, std::span<const OreDef> rows, const Items& items, Random& random);

}  // namespace hollowdeep
