#pragma once

#include "mods/ampforge/ampforge.h"

namespace hollowdeep::ampforge {

bool is_component(const ItemDef& def);

// The overclock, halt, fan, air compressor and mobile solar panel, and the rule of the list that they go into.
void register_components(Ampforge& a);

}  // namespace hollowdeep::ampforge
