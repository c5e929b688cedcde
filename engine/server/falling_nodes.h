#pragma once

#include <vector>

#include "engine/base/vec.h"

namespace hollowdeep {

class Engine;

void register_falling_node(Engine& engine);
// Looks at a position and its neighbours, and goes on around every node that comes loose.
void drop_unsupported_nodes(Engine& engine, NodePos pos);
// What would come loose if the node at `pos` were gone: what stands on it or hangs from it, and what that held in turn,
// as sand falls with a torch on its side. Nothing is changed.
std::vector<NodePos> held_up_by(const Engine& engine, NodePos pos);

}  // namespace hollowdeep
