#pragma once

#include "engine/content/node_def.h"
#include "mods/default/crafting/item_rows.h"

namespace hollowdeep {

// A node of the group `sapling`, ready to be registered. register_sapling_growth makes it grow.
NodeDef sapling_from(const ItemRow& row);

}  // namespace hollowdeep
