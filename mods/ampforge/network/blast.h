#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::ampforge {

// Runs the node's BlastAction. Without one, the node is gone, what its lists held spills as from a dug container, and
// it may leave itself as an item. Air fills with gas; unknown nodes and unloaded land stay as they are.
void blast(Engine& engine, NodePos pos, int intensity = 1);

// Blasts every node that lies within `range` steps along the axes.
void blast_all(Engine& engine, NodePos centre, int intensity, int range);

}  // namespace hollowdeep::ampforge
