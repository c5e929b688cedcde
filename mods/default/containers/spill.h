#pragma once

#include "engine/server/engine.h"

namespace hollowdeep {

// Makes a container scatter every stack of its lists around the place where it was dug.
void spill_when_dug(Engine& engine, NodeDef& def);

}  // namespace hollowdeep
