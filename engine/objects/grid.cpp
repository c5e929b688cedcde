/*
 * Files objects by the cell of their position and drops a cell once it is empty.
 */
#include "engine/objects/grid.h"

namespace hollowdeep {

void Grid::insert(Object& object, Vec3 pos) { cells_[cell_of(pos)].push_back(&object); }

// The object must be filed under the cell of `pos`; the order of the others may change.
void Grid::erase(Object& object, Vec3 pos) {
  const auto cell = cells_.find(cell_of(pos));
  std::vector<Object*>& objects = cell->second;
  *std::ranges::find(objects, &object) = objects.back();
  objects.pop_back();
  if (objects.empty()) cells_.erase(cell);
}

void Grid::move(Object& object, Vec3 from, Vec3 to) {
  if (cell_of(from) == cell_of(to)) return;
  erase(object, from);
  insert(object, to);
}

}  // namespace hollowdeep
