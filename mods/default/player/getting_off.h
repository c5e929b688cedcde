#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// Whether a rider may get off her vehicle of her own will. Where it has no room for her to stand unhurt near her seat,
// nor room where she sits, she stays on, and is told why.
bool may_get_off(const Default& d, Player& rider);

}  // namespace hollowdeep
