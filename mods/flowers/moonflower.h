#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::flowers {

// A rare flower of new land, which opens and glows at night under the open sky.
void register_moonflower(Engine& engine);

}  // namespace hollowdeep::flowers
