#pragma once

#include "engine/server/engine.h"

namespace hollowdeep {
struct Default;
}

namespace hollowdeep::gstone {

// Moves the row that starts at `front` one cell on, and sets `pusher` into the cell that it left. False, with nothing
// changed, when the row is too long or is blocked, or when any of those cells is closed by a reincarnator.
bool push_row(const Default& default_, NodePos front, NodePos direction, Node pusher);

// Draws the node at `from` into `to`, or clears `to` when that node cannot be moved or a reincarnator closes either
// cell.
void pull_node(const Default& default_, NodePos from, NodePos to);

}  // namespace hollowdeep::gstone
