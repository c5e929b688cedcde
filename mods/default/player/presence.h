#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// The pre-join, join, leave and respawn hooks. They run before those of every other unit, which build on them.
void register_presence_hooks(Default& d);

}  // namespace hollowdeep
