#pragma once

#include "mods/ampforge/framework/bases.h"

namespace hollowdeep::ampforge {

// A generator that takes items of the lowest tier and starts with its screen. `electrics` gives its store, its packets
// and what it runs on.
NodeDef generator_from(Ampforge& a, NodeRow row, std::string_view summary, Electrics electrics);

// One second's work of a generator. False when one of its packets blew it up.
bool generation_abm(Ampforge& a, NodePos pos);

// `source_image` shows what the generator runs on.
void show_generator_screen(Ampforge& a, NodePos pos, std::string_view source_image);

}  // namespace hollowdeep::ampforge
