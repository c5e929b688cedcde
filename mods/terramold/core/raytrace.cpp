/*
 * Steps from cell to cell, each time across the nearest boundary. `boundary` holds, for each axis,
 * the distance at which the ray next leaves its cell.
 */
#include "mods/terramold/core/raytrace.h"

#include <limits>

#include "mods/default/functions/numbers.h"

namespace hollowdeep::terramold {

void raytrace(Vec3 start, Vec3 direction, const std::function<bool(Vec3 cell, Vec3 previous, double distance)>& visit) {
  Vec3 cell = floored(start), previous = cell, per_cell, boundary;
  for (const int axis : {0, 1, 2}) {
    const double into_cell = start[axis] - cell[axis];
    if (direction[axis] == 0) {
      per_cell[axis] = boundary[axis] = std::numeric_limits<double>::infinity();
    } else {
      per_cell[axis] = 1 / std::abs(direction[axis]);
      // From 0.25 with direction 2, a cell takes 0.5 and the first boundary lies at 0.75 * 0.5 =
      // 0.375; with direction -2, at 0.125.
      boundary[axis] = (direction[axis] > 0 ? 1 - into_cell : into_cell) * per_cell[axis];
    }
  }

  for (double distance = 0; !visit(cell, previous, distance);) {
    const int axis = boundary.x < boundary.y && boundary.x < boundary.z ? 0 : boundary.y < boundary.z ? 1 : 2;
    previous = cell;
    cell[axis] += get_sign(direction[axis]);
    distance = boundary[axis];
    boundary[axis] += per_cell[axis];
  }
}

}  // namespace hollowdeep::terramold
