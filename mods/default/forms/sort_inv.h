#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// The dispatcher behind nearly every screen: the screens' own branches (Default::form_branches), the sort buttons and
// the tidying when a screen closes. Screens shown by name reach it through the form hooks, once from the base unit's
// and once from the ghosts', so a branch must be safe to run twice. Screens kept in node meta call it themselves.
void sort_inv(Default& d, const Submission& submission);

void register_form_hook(Default& d);

}  // namespace hollowdeep
