#pragma once

#include "engine/map/schematic.h"
#include "engine/server/engine.h"

namespace hollowdeep {

// A file ("tree.gxs") of the base unit's folder "schematics". One that cannot be read is logged as an error.
std::optional<Schematic> load_structure(const Engine& engine, std::string_view file);

// Grows a tree in the place of the sapling at `pos`, around whatever is built there. False, with nothing changed, when
// the trunk has no room or the land is not all loaded.
bool grow_structure(Engine& engine, NodePos pos, const Schematic& tree);

}  // namespace hollowdeep
