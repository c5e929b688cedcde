#pragma once

#include "engine/server/engine.h"

namespace hollowdeep {

// Lets a registered sapling node grow in time into a structure file ("rubber_tree.gxs") of the base unit, where it has
// daylight and room and stands on one of the soils (ids and "group:" patterns).
void register_sapling_growth(Engine& engine, const std::string& sapling, std::vector<std::string> soils,
                             std::string_view structure);

// Grows the sapling at once if it could grow there, as fertiliser does. False for any other node too.
bool grow_sapling(Engine& engine, NodePos pos);

}  // namespace hollowdeep
