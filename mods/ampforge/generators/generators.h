#pragma once

#include "mods/ampforge/ampforge.h"

namespace hollowdeep::ampforge {

inline constexpr std::string_view kSolarPanel = "ampforge:solar_panel";

// The fuel generator, solar panel, watermill and geothermal generator.
void register_generators(Ampforge& a);

void register_windmill(Ampforge& a);

}  // namespace hollowdeep::ampforge
