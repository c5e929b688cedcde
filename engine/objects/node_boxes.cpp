/*
 * Gives the boxes of one node, turned as its param2 says. A node not drawn as a nodebox or mesh,
 * or with neither a wall mounting nor fixed boxes, is a full cube; a wallmounted one gives a
 * single box.
 */
#include "engine/objects/node_boxes.h"

namespace hollowdeep {
namespace {

constexpr Box kWallTop{{-0.5, 0.4375, -0.5}, {0.5, 0.5, 0.5}};
constexpr Box kWallBottom{{-0.5, -0.5, -0.5}, {0.5, -0.4375, 0.5}};
constexpr Box kWallSide{{-0.5, -0.5, -0.5}, {-0.4375, 0.5, 0.5}};

// Quarter turns about y come first, then the tilt: facing 5 is one quarter turn, then case 1. A
// quarter takes -x to +z. From 24 up nothing is tilted.
Vec3 turned(Vec3 p, int facing) {
  for (int quarter = 0; quarter < facing % 4; ++quarter) p = {p.z, p.y, -p.x};
  switch (facing / 4) {
    case 1:
      return {p.x, -p.z, p.y};
    case 2:
      return {p.x, p.z, -p.y};
    case 3:
      return {p.y, -p.x, p.z};
    case 4:
      return {-p.y, p.x, p.z};
    case 5:
      return {-p.x, -p.y, p.z};
    default:
      return p;
  }
}

Box turned(const Box& box, int facing) {
  Box result{turned(box.min, facing), turned(box.max, facing)};
  // A turn can swap the corners: kWallSide turned by 2 has x from 0.5 to 0.4375 until they are put
  // in order.
  for (int axis = 0; axis < 3; ++axis)
    if (result.min[axis] > result.max[axis]) std::swap(result.min[axis], result.max[axis]);
  return result;
}

// A side box is given for a support at -x.
Box wall_box(const NodeShape& shape, int mount) {
  const Box side = shape.wall_side.value_or(kWallSide);
  // Mounts 2, 4 and 5 put the side box at +x, +z and -z; 3, and also 6 and 7, leave it at -x.
  switch (mount) {
    case 0:
      return turned(shape.wall_top.value_or(kWallTop), 0);
    case 1:
      return turned(shape.wall_bottom.value_or(kWallBottom), 0);
    case 2:
      return turned(side, 2);
    case 4:
      return turned(side, 1);
    case 5:
      return turned(side, 3);
    default:
      return turned(side, 0);
  }
}

}  // namespace

void append_node_boxes(const NodeDef& def, Node node, std::vector<Box>& boxes) {
  const NodeShape& shape = def.node_box;
  const bool shaped = def.drawtype == Drawtype::nodebox || def.drawtype == Drawtype::mesh;
  if (!shaped || (!shape.wallmounted && shape.fixed.empty())) {
    boxes.push_back(kFullCube);
  } else if (shape.wallmounted) {
    boxes.push_back(wall_box(shape, node.param2 % 8));
  } else {
    const int facing = def.param2 == Param2::facedir ? node.param2 % 32 : 0;
    for (const Box& box : shape.fixed) boxes.push_back(turned(box, facing));
  }
}

}  // namespace hollowdeep
