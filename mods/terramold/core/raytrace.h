#pragma once

#include <functional>

#include "engine/base/vec.h"

namespace hollowdeep::terramold {

// Visits the unit cells that a ray enters, in order, until `visit` answers true. A cell is named by its low corner, and
// distances are in lengths of `direction`.
void raytrace(Vec3 start, Vec3 direction, const std::function<bool(Vec3 cell, Vec3 previous, double distance)>& visit);

}  // namespace hollowdeep::terramold
