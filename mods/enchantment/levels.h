#pragma once

#include "mods/specialties/specialties.h"

// A player's level, which is made of skill experience and carried ectoplasm, and is what enchanting costs.
namespace hollowdeep::enchantment {

inline constexpr int lm = 333;   // skill experience in a level
inline constexpr int glm = 100;  // ectoplasm in a level

int get_gb_count(const Player& player);
double get_sp_count(specialties::Specialties& skills, PlayerName player);  // may be negative
PlayerLevel get_player_level(specialties::Specialties& skills, const Player& player);

// Takes ectoplasm first. Whole levels that it leaves unpaid come out of the skills, which then share the rest equally.
void grab_payment(specialties::Specialties& skills, Player& player, int levels);

}  // namespace hollowdeep::enchantment
