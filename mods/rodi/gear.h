#pragma once

#include "mods/rodi/mob.h"

// What humanoid mobs wear and wield.
namespace hollowdeep::rodi {

std::vector<std::string> find_armour_materials(const Items& items);

// One slot in 11 is filled, even where its material makes no such piece.
ArmourSet pick_rnd_armour(Random& random, std::span<const std::string> materials);
// One time in 101, any tool at all.
std::optional<std::string> pick_rnd_weapon(Random& random, const Items& items);

// Without a weapon or drops, the mob keeps those that it has.
void randomize(Mob& mob, const ArmourSet& armor, std::optional<std::string> weapon = {},
               std::optional<std::vector<Drop>> drops = {});
// Fills the mob's detached inventory, which does not outlive a run, and has the armour applied.
void dress(Mob& mob);

}  // namespace hollowdeep::rodi
