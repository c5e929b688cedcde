#pragma once

#include "mods/ampforge/ampforge.h"
#include "mods/default/functions/charge.h"

namespace hollowdeep::ampforge {

inline constexpr std::string_view kOdScanner = "ampforge:od_scanner", kOvScanner = "ampforge:ov_scanner";
inline constexpr std::string_view kAirCell = "ampforge:air_cell";

// For an item that any machine's discharge slot uses up whole.
charge::Record single_use_record(int energy);

// Batteries and crystals, the ore scanners and the teleportation gloves.
void register_charged_items(Ampforge& a);

// The gear keeps a diver's breath up for as long as there are air cells beside it.
void register_scuba_gear(Engine& engine);

}  // namespace hollowdeep::ampforge
