#pragma once

#include "mods/default/default.h"

namespace hollowdeep::exploration {

void register_unlock_rules(Default& d);

// Every 2 s, sends players who are beyond their ranges back to the spawn position.
void register_stay_check(Default& d);

// Layers of fake bedrock, laid into a chunk as it is generated.
void register_barriers(Engine& engine);

}  // namespace hollowdeep::exploration
