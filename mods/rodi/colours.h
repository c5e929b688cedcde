#pragma once

#include "mods/rodi/mob.h"

namespace hollowdeep::rodi {

// A mob's colour is an index into this list.
inline constexpr std::string_view colours[] = {"black",  "blue",  "brown",   "cyan",      "dark_green", "dark_grey",
                                               "green",  "grey",  "magenta", "orange",    "pink",       "red",
                                               "violet", "white", "yellow",  "light_blue"};
inline constexpr int kWhite = 13;

int colour_by_name(std::string_view name);  // white for one that is not listed
int colour_of_dye(std::string_view item);
std::string wool_of_colour(int colour);

void show_new_colour(Mob& mob);
void show_regrown_coat(Mob& mob);

}  // namespace hollowdeep::rodi
