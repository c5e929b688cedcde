#pragma once

#include "mods/default/default.h"
#include "mods/specialties/ledger.h"

namespace hollowdeep::specialties {

class Shop;

// The six skills, their experience, and the shop in which it is spent.
class Specialties {
 public:
  Specialties(Engine& engine, Default& default_);
  ~Specialties();

  // The fewer skills a player has unlocked, the more each gains and pays. False, with nothing changed, while the skill
  // is locked. Either way the bar and the inventory screen are refreshed.
  bool changeXP(PlayerName player, Skill skill, double amount);

  Ledger players;

 private:
  void welcome(Player& player);

  Default& default_;
  std::unique_ptr<Shop> shop_;
};

}  // namespace hollowdeep::specialties
