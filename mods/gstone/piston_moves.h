#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::gstone {

// Moves the row that starts at `front` one cell on, and sets `pusher` into the cell that it left. False, with nothing
// changed, when the row is too long or is blocked.
bool push_row(Engine& engine, NodePos front, NodePos direction, Node pusher);

// Draws the node at `from` into `to`, or clears `to` when that node cannot be moved.
void pull_node(Engine& engine, NodePos from, NodePos to);

}  // namespace hollowdeep::gstone
