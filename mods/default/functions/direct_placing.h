#pragma once

#include "mods/default/default.h"

// For items that set their nodes themselves, past the place handler.
namespace hollowdeep {

// The node that is pointed at if it gives way or is of an unknown kind, else the one in front of it.
NodePos placing_target(const Map& map, const Pointed& pointed);

// Whether the node there gives way, and the player may place there.
bool may_build_at(Engine& engine, Player& placer, NodePos pos);

}  // namespace hollowdeep
