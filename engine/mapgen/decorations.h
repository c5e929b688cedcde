#pragma once

#include "engine/mapgen/terrain.h"

namespace hollowdeep {

// The decoration rows with their nodes looked up. It refers to the definitions.
class Decorations {
 public:
  Decorations(std::span<const DecorationDef> defs, const Items& items);
  ~Decorations();

  int margin() const { return margin_; }  // how far beyond a buffer the columns must reach
  int tallest() const { return tallest_; }

  // Goes by the columns and the seed alone, so a tree on the border of two chunks gets its halves from both.
  void place_on_new_land(VoxelBuffer& buffer, const ColumnGrid& columns, std::uint64_t seed) const;
  // Goes by what stands in the buffer, and places only what fits into it.
  void place_within(VoxelBuffer& buffer, const ColumnGrid& columns, std::uint64_t seed) const;

 private:
  struct Row;
  class Pass;

  const Items& items_;
  std::vector<Row> rows_;
  int margin_ = 1, tallest_ = 1;
};

}  // namespace hollowdeep
