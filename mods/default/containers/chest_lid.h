#pragma once

#include "mods/default/containers/chest.h"

namespace hollowdeep {

// The five entities, and their closing when a chest's screen is left.
void register_lids(Default& d);

// A closed lid, turned by `dir` quarter turns. False when it could not be added.
bool add_lid(Engine& engine, const ChestKind& kind, NodePos pos, int dir);
// Clears away whatever lies in the lid's place, and brings back a lid that is missing.
void keep_up_lid(Engine& engine, const ChestKind& kind, NodePos pos);
// Nothing is seen or heard where there is no lid.
void open_lid(Engine& engine, const ChestKind& kind, NodePos pos);

}  // namespace hollowdeep
