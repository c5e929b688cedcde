#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// Counts the days, months and years, and shows every player the moon of the night. It fills Services::update_sky.
void register_calendar(Default& d);

}  // namespace hollowdeep
