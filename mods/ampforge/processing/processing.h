#pragma once

#include "mods/ampforge/ampforge.h"

namespace hollowdeep::ampforge {

// The electric furnace, macerator, extractor, compressor and recycler.
void register_processing_machines(Ampforge& a);

// What they make.
void register_machine_recipes(Ampforge& a);

}  // namespace hollowdeep::ampforge
