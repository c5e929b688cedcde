#pragma once

#include "mods/default/default.h"

// How armour shows: on the wearer's model, and on a player's screen.
namespace hollowdeep::zuarmour {

void register_wearer_model(Default& d);

// Shows the skin, the armour layers and the wielded item, or else a ghost.
void dress(Default& d, Object& wearer, PlayerName key, std::span<const std::string> layers);
void update_wielded(const Default& d, Player& player);

// Both return the element's id. There is no overlay, and the id is 0, unless the helmet is a pumpkin.
int add_armour_bar(Hud& hud, double value);
int add_pumpkin_overlay(Player& player);

}  // namespace hollowdeep::zuarmour
