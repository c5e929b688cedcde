#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zuwool {

inline constexpr std::string_view colours[] = {
    "Black",  "Blue", "Brown",  "Dark Green", "Dark Grey", "Green", "Grey",   "Magenta",
    "Orange", "Pink", "Purple", "Red",        "Teal",      "White", "Yellow",
};

// Both take one of `colours`.
std::string dye_id(std::string_view colour);
std::string wool_id(std::string_view colour);

// A dye and a wool of every colour, with the recipes that dye and mix.
class Zuwool {
 public:
  Zuwool(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::zuwool
