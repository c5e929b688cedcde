#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zuhunger {

// Hearts and food, in place of the engine's health bar. With damage off there are none.
void build_status_bars(Default& d, Player& player);
void remove_status_bars(Default& d, Player& player);

// These do nothing while the player has no bars.
void show_hearts(const Default& d, Player& player);
void show_food_level(const Default& d, Player& player);
void colour_food_bar(const Default& d, Player& player);  // plain, poisoned or ghostly

}  // namespace hollowdeep::zuhunger
