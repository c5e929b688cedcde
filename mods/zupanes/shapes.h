#pragma once

#include <array>

#include "engine/content/node.h"

namespace hollowdeep::zupanes {

// The sides of a node, as bits in the order of `directions`.
enum Side { kMinusX = 1, kPlusX = 2, kMinusZ = 4, kPlusZ = 8 };

// The arms of each shape when it is not turned. Shapes 2 and 4 are found only in old worlds.
inline constexpr std::array<int, 8> kArms{
    0,
    kMinusX,
    kMinusZ,
    kMinusX | kMinusZ,
    kPlusX | kMinusZ,
    kMinusX | kPlusX | kMinusZ,
    kMinusX | kPlusX | kMinusZ | kPlusZ,
    kMinusX | kPlusX,
};

// In the extras of every panel: the nodes of its material, by shape.
struct PanelType {
  std::array<ContentId, kArms.size()> shapes;
};

}  // namespace hollowdeep::zupanes
