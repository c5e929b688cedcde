#pragma once

#include "mods/ampforge/ampforge.h"

namespace hollowdeep::ampforge {

// The BatBox, the MFE Unit and the MFS Unit.
void register_storage_units(Ampforge& a);

void register_transformers(Ampforge& a);

// For a node that sends through its front: one image on five faces, and another on the face that param22dir names.
std::vector<Tile> output_tiles(std::string_view side, std::string_view output);

}  // namespace hollowdeep::ampforge
