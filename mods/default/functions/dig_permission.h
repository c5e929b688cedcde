#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// Whether the player wields a tool that a ghost can dig with.
bool check_for_ghost_tool(const Player& player);

// The owner lock, the node's own `can_dig`, the depth ranges, the reincarnator guard and the ghost rule: a ghost digs
// only with a ghost tool. Nodes that are dug past the dig handler, as ice is, ask here too.
bool may_dig(Default& default_, Player& digger, NodePos pos, const NodeDef& def);

// Whether a machine that the player placed may dig there in the player's stead: the same rules but the ghost rule,
// which is about what the player holds, and the right to interact, which the engine asks of a dig by hand. A node's own
// test asks about the player, so such a node waits until the player is here. Nobody ("") may dig anything.
bool may_dig_for(Default& default_, std::string_view placer, NodePos pos, const NodeDef& def);

// What stands on a node or hangs from it comes loose once it is dug: a torch breaks off, and sand falls, with all the
// sand above it and the torches on that sand. Whether the digger may dig where each of them stands, as near a
// reincarnator; one who may not is told.
bool may_loosen(const Default& default_, Player& digger, NodePos pos);

// Whether the node may be taken with nobody to dig it, as a falling node breaks off what it lands in: not what its
// setter alone digs, nor anything within the guard of a reincarnator, which nobody's privilege opens to such a dig.
bool may_take_unattended(const Default& default_, NodePos pos);

}  // namespace hollowdeep
