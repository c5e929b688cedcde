#pragma once

#include "engine/server/engine.h"
#include "mods/default/functions/surface.h"
#include "mods/zuvillages/layout.h"

namespace hollowdeep::zuvillages {

inline constexpr int kTurnClearingHeight = 2;

// From each building towards the one before it: gravel over land, a railed deck over water.
void generate_paths(Engine& engine, const ForcedSurface& surface, const Village& village,
                    std::optional<int>& turn_marker);

}  // namespace hollowdeep::zuvillages
