#pragma once

#include "mods/enchantment/wielded_boons.h"
#include "mods/specialties/specialties.h"

namespace hollowdeep::enchantment {

// The enchanting table, the enchanted copies of the tools, and the boons that they carry.
class Enchantment {
 public:
  Enchantment(Engine& engine, Default& default_, specialties::Specialties& skills);

 private:
  void register_commands(ChatCommands& commands, specialties::Specialties& skills);

  WieldedBoons wielded_boons_;
};

}  // namespace hollowdeep::enchantment
