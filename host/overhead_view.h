#pragma once

#include "host/stage.h"

namespace hollowdeep {

// The land around the current player, a character a column, with a legend. Under a roof it shows what is below that.
std::string overhead_view(Stage& stage, int radius);

}  // namespace hollowdeep
