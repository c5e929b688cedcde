#pragma once

#include "engine/map/map.h"

// A cable family has one node for each set of neighbours that its stubs can reach. The shape is only for the eye:
// packets pass between any cables and machines that touch.
namespace hollowdeep::ampforge {

inline constexpr int kShapeCount = 64;
inline constexpr int kUnconnected = 0;  // also the form in which a cable is an item

// In `NodeDef::extras` of every shape.
struct Cable {
  std::string family;
};

inline bool is_cable(const NodeDef& def) { return def.extras.find<Cable>(); }

// Six digits for -x, +x, -y, +y, -z and +z, with "1" for a stub: the shape's number in binary.
std::string shape_code(int shape);
std::string cable_id(std::string_view family, int shape);
NodeShape cable_boxes(int shape, double width);

// Gives the cables beside a position, and one that is there, the shapes that fit their neighbours. They keep their
// meta.
void cable_scanforobjects(Map& map, NodePos pos);

}  // namespace hollowdeep::ampforge
