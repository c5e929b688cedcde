#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

bool speaks_russian(const Default& d, PlayerName player);
std::string text_for(const Default& d, PlayerName player, Text text);

// Chat lines, in the language of whoever reads them.
void tell(const Default& d, Player& player, Text text);
void tell_all(const Default& d, Text text);

// Whether the text is short enough to be the name of a beacon or a place; the player is told when it is not.
bool fits_as_name(const Default& d, Player& namer, std::string_view name);

}  // namespace hollowdeep
