#pragma once

#include "engine/content/node_def.h"

namespace hollowdeep {

// Appends what bodies bump into in a walkable node, relative to its centre.
void append_node_boxes(const NodeDef& def, Node node, std::vector<Box>& boxes);

}  // namespace hollowdeep
