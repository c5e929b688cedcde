#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ghosts {

inline constexpr std::string_view kChoiceForm = "ghosts:unlocked";

// The announcement after a death, with the field names of its two exit buttons.
Form choice_form(const Default& d, PlayerName player, std::string_view ok_field, std::string_view return_field);

}  // namespace hollowdeep::ghosts
