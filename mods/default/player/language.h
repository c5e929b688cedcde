#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

bool speaks_russian(const Default& d, PlayerName player);
std::string text_for(const Default& d, PlayerName player, Text text);

// Chat lines, in the language of whoever reads them.
void tell(const Default& d, Player& player, Text text);
void tell_all(const Default& d, Text text);

}  // namespace hollowdeep
