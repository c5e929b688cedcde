#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::ampforge {

// A blast that reaches the node from outside. It leaves a node that withstands blasts as it is. Otherwise the node is
// gone, what its lists held spills as from a dug container, and it may leave itself as an item. Air fills with gas;
// unknown nodes and unloaded land stay as they are. Its BlastAction is left alone: a reactor that gets this far holds
// no fuel, and anybody may place one, so it goes as any machine does rather than set off a nuclear blast.
void blast(Engine& engine, NodePos pos);

// A machine past its stress gives way from within: its own BlastAction goes off whatever it holds, as the reactor's
// nuclear blast does; a machine without one is blasted as from outside.
void blow_up(Engine& engine, NodePos pos);

// Blasts every node that lies within `range` steps along the axes.
void blast_all(Engine& engine, NodePos centre, int range);

}  // namespace hollowdeep::ampforge
