/*
 * Builds a chunk in fixed stages, each working on what the earlier ones left in the buffer, and
 * keeps the latest column grid for the next call.
 */
#include "engine/mapgen/generator.h"

#include "engine/mapgen/caves.h"
#include "engine/mapgen/draws.h"
#include "engine/mapgen/ores.h"

namespace hollowdeep {

Generator::Generator(const Definitions& definitions, const Items& items, std::uint64_t seed)
    : definitions_(definitions),
      items_(items),
      seed_(seed),
      landscape_(seed),
      terrain_(landscape_, definitions.biomes, items),
      decorations_(definitions.decorations, items) {}

VoxelBuffer Generator::make(const Area& chunk) {
  // With a tallest decoration of 10, chunks that start above y 160 are air, and no columns are
  // computed.
  if (chunk.min.y > Landscape::kHighest + decorations_.tallest()) return {chunk, Node{kAir}};

  VoxelBuffer buffer(chunk, terrain_.stone());
  const ColumnGrid* columns = chunk.max.y >= terrain_.lowest_layer() ? &columns_for(chunk) : nullptr;
  // Separate generators keep the ores independent of how many draws the blobs take.
  Random blob_draws(seed_at(seed_, Draws::blobs, chunk.min)), ore_draws(seed_at(seed_, Draws::ores, chunk.min));

  if (columns) lay_terrain(buffer, *columns);
  carve_caves(buffer, columns, items_, seed_);
  lay_blobs(buffer, items_, blob_draws);
  if (columns) decorations_.place_on_new_land(buffer, *columns, seed_);
  lay_ores(buffer, definitions_.ores, items_, ore_draws);
  return buffer;
}

void Generator::decorate(VoxelBuffer& buffer, std::uint64_t seed) {
  decorations_.place_within(buffer, columns_for(buffer.area()), seed);
}

const ColumnGrid& Generator::columns_for(const Area& area) {
  Area wanted = area.grown(decorations_.margin());
  // Flattened in y, so that chunks stacked on one another ask for the same area and reuse the
  // grid.
  wanted.min.y = wanted.max.y = 0;
  if (!columns_ || columns_->area() != wanted) columns_ = terrain_.columns(wanted);
  return *columns_;
}

}  // namespace hollowdeep
