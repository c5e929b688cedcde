#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

bool speaks_russian(const Default& d, PlayerName player);
std::string text_for(const Default& d, PlayerName player, Text text);

// Chat lines, in the language of whoever reads them.
void tell(const Default& d, Player& player, Text text);
void tell_all(const Default& d, Text text);

// A typed name as it is kept for others to read, the name of a beacon or a place: on one line, cleaned as clean_text
// cleans it. None when it is too long, and then the player is told.
std::optional<std::string> name_to_keep(const Default& d, Player& namer, std::string_view typed);

}  // namespace hollowdeep
