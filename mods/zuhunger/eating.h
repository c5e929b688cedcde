#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zuhunger {

// Replaces the eat action, and once all units have loaded gives it to every item that the food table covers.
void register_eating(Default& d);

}  // namespace hollowdeep::zuhunger
