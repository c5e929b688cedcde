#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zufeats {

// Files it in `ras` under each of its triggers, in place of any of the same name.
void register_achievement(Default& d, const Achievement& achievement);

void register_catalogue(Default& d);
void register_tutorials(Default& d);  // the six that unlock the skills

// All but the dig trigger, which the dig handler runs.
void register_triggers(Default& d);

}  // namespace hollowdeep::zufeats
