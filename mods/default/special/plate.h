#pragma once

#include "engine/server/engine.h"

// What the teleport pad and the spawner have in common.
namespace hollowdeep {

// A glowing plate that wraps the node below it.
NodeDef plate_from(std::string_view id, std::string_view description, std::string_view image);

// Lets particles drift off at random moments of the next second. `texture` must be a constant.
void sparkle(Engine& engine, NodePos pos, int count, std::string_view texture);

}  // namespace hollowdeep
