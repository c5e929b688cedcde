#pragma once

#include "mods/default/default.h"
#include "mods/default/functions/surface.h"
#include "mods/zuvillages/layout.h"

namespace hollowdeep::zuvillages {

// Finds each building's base and puts cobble under it.
void draw_rooms_base(Map& map, const ForcedSurface& surface, Village& village);
// A building whose blueprint cannot be read is logged and left out. `loot` draws what the chests hold.
void draw_rooms(Default& d, const Village& village, std::string_view blueprint_folder, Random& loot);

}  // namespace hollowdeep::zuvillages
