#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

inline constexpr std::string_view kLanguageForm = "initial lang warning";

void register_language_command(Default& d);

// A choice made in the dialog lasts until the next join.
void take_server_language(Default& d, const Player& player);
// Shows the dialog, once ever, to a player who has been without a language for a few seconds.
void offer_language_dialog(Default& d, Player& player);
void answer_language_dialog(Default& d, const Submission& submission);

}  // namespace hollowdeep
