#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// Whether the player wields a tool that a ghost can dig with.
bool check_for_ghost_tool(const Player& player);

// The owner lock, the node's own `can_dig`, the depth ranges, the reincarnator guard and the ghost rule.
bool may_dig(Default& default_, Player& digger, NodePos pos, const NodeDef& def);

}  // namespace hollowdeep
