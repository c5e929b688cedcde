#pragma once

#include "engine/server/engine.h"
#include "mods/default/functions/surface.h"
#include "mods/zuvillages/layout.h"

namespace hollowdeep::zuvillages {

inline constexpr int kTurnClearingHeight = 2;

// From each building towards the one before it: gravel over land, a railed deck over water. `turns` decides where a
// path turns by chance; `turn_marker` is the axis that the latest path took.
void generate_paths(Engine& engine, const ForcedSurface& surface, const Village& village, Random& turns,
                    std::optional<int>& turn_marker);

}  // namespace hollowdeep::zuvillages
