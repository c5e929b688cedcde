#pragma once

#include "mods/ampforge/framework/bases.h"

namespace hollowdeep::ampforge {

// In `NodeDef::extras`: the table of Ampforge::recipes that a machine works from.
struct CookingMethod {
  std::string_view name;
};

// One second's work of a machine that turns what is in `src` into products in `dst`.
void production_abm(Ampforge& a, NodePos pos);

// Its screen, short of the progress bar.
Form production_screen(const Ampforge& a, NodePos pos);

}  // namespace hollowdeep::ampforge
