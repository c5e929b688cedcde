/*
 * Fills simple solids and a square spiral with one kind of node. Each shape derives a bounding box
 * and a test on offsets from its origin, and `paint` collects the matching nodes in a buffer that
 * goes to the map in one write. The spiral fills its buffer run by run instead. Sizes that
 * describe nothing return 0 before a buffer is made.
 */
#include "mods/terramold/core/shapes.h"

#include "engine/map/voxel_buffer.h"

namespace hollowdeep::terramold {
namespace {

// Writes the node at those offsets from `origin`, between the two corners, that belong to the shape.
template <class Belongs>
Count paint(Map& map, NodePos origin, Vec3 corner, Vec3 opposite, ContentId node, Belongs belongs) {
  // The corners may come in either order: a bowl or a downward pyramid passes the higher one
  // first.
  const Area box = within_limits(origin.centre() + corner, origin.centre() + opposite);
  VoxelBuffer buffer(box, Node{kIgnore});
  Count written = 0;
  for (const NodePos pos : box) {
    if (!belongs((pos - origin).centre())) continue;
    buffer[pos] = Node{node};
    ++written;
  }
  buffer.write_to(map);
  return written;
}

// Within half a node of the radius, or anywhere inside it when solid.
bool is_in_round(Vec3 offset, double radius, bool hollow) {
  // Compares squares, so no root is needed. Radius 2 accepts up to 6 and, when hollow, from 2: (2,
  // 1, 1) belongs, (1, 0, 0) does not. At radius 1 the lower bound is 0, so hollow equals solid.
  const double squared = dot(offset, offset);
  return squared <= radius * (radius + 1) && (!hollow || squared >= radius * (radius - 1));
}

Vec3 across(Axis axis, double reach) { return Vec3{reach, reach, reach} - along(axis, reach); }

Count ball_slice(Map& map, NodePos centre, double radius, double low, double high, ContentId node, bool hollow) {
  return paint(map, centre, {-radius, low, -radius}, {radius, high, radius}, node,
               [&](Vec3 offset) { return is_in_round(offset, radius, hollow); });
}

}  // namespace

Count sphere(Map& map, NodePos centre, int radius, ContentId node, bool hollow) {
  return radius < 0 ? 0 : ball_slice(map, centre, radius, -radius, radius, node, hollow);
}

Count dome(Map& map, NodePos centre, int radius, ContentId node, bool hollow) {
  // Converted before `abs`, as the lowest int has no positive counterpart.
  return ball_slice(map, centre, std::abs(double(radius)), 0, radius, node, hollow);
}

Count cylinder(Map& map, NodePos base, Axis axis, int length, int radius, ContentId node, bool hollow) {
  if (length == 0 || radius < 0) return 0;
  // Length 3 covers offsets 0 to 2 along the axis, length -3 covers -3 to -1.
  const Vec3 first = along(axis, std::min(length, 0)), last = along(axis, std::max(length, 0) - 1);
  return paint(map, base, first - across(axis, radius), last + across(axis, radius), node,
               [&](Vec3 offset) { return is_in_round(offset - along(axis, offset[axis]), radius, hollow); });
}

Count pyramid(Map& map, NodePos base, Axis axis, int height, ContentId node) {
  if (height == 0) return 0;
  const double reach = std::abs(double(height)) - 1;
  const auto others = get_axis_others(axis);
  return paint(map, base, -across(axis, reach), across(axis, reach) + along(axis, height > 0 ? reach : -reach), node,
               [&](Vec3 offset) {
                 // Each layer shrinks by one node per side: height 3 has reach 2, giving squares
                 // of 5, 3 and 1.
                 return std::max(std::abs(offset[others.first]), std::abs(offset[others.second])) <=
                        reach - std::abs(offset[axis]);
               });
}

Count spiral(Map& map, NodePos centre, int length, int height, int spacing, ContentId node) {
  if (height <= 0 || length < 0 || spacing < 0) return 0;
  // Sides grow by `step` with each pair of runs and alternate in direction. Length 6 with spacing
  // 1 gives step 2, 3 pairs and reach 4, the furthest that the path gets from the centre.
  const double step = spacing + 1.0, pairs = std::floor(length / step), reach = std::ceil(pairs / 2) * step;
  VoxelBuffer buffer(
      within_limits(centre.centre() - across(1, reach), centre.centre() + across(1, reach) + along(1, height - 1)),
      Node{kIgnore});

  NodePos at = centre;
  // Counts the starting column; each run then adds only the columns after its first, which the run
  // before has already counted.
  Count written = height;
  const auto run = [&](Axis axis, double distance) {
    const NodePos from = std::exchange(at, node_at(at.centre() + along(axis, distance)));
    buffer.fill(Area::between(from, at.above(height - 1)), Node{node});
    written += Count(std::abs(distance)) * height;
  };

  double side = 0;
  for (int pair = 1; pair <= pairs; ++pair) {
    side = pair % 2 ? pair * step : -pair * step;
    run(0, side);
    run(2, side);
  }
  run(0, -side);
  buffer.write_to(map);
  return written;
}

}  // namespace hollowdeep::terramold
