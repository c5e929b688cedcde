#pragma once

#include "engine/base/vec.h"

namespace hollowdeep {

class Engine;

void register_falling_node(Engine& engine);
// Looks at a position and its neighbours, and goes on around every node that comes loose.
void drop_unsupported_nodes(Engine& engine, NodePos pos);

}  // namespace hollowdeep
