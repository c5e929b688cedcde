#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::farming {

// Ratings in the group `soil`.
inline constexpr int kUntilled = 1, kTilled = 2, kWatered = 3;

void register_soil(Engine& engine);
// After the items that they are sown from.
void register_crops(Engine& engine);

// Moves the crop on by a stage, if it is unripe and stands on tilled soil.
bool grow_crop(Map& map, NodePos pos);

}  // namespace hollowdeep::farming
