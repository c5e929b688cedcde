#pragma once

#include "mods/zuarmour/materials.h"

namespace hollowdeep::zuarmour {

// Keeps Default::buffs in step with the full set that each wearer has on. The base unit acts on them: its contact
// damage spends the lava ward, and its player loop refills that and applies the speed factor.
class FullSets {
 public:
  explicit FullSets(Default& d) : d_(d) {}

  // `set` is null unless all four pieces are of one material.
  void wear(Object& wearer, PlayerName key, const Material* set);

  // A join brings fresh physics and an empty HUD.
  void welcome(PlayerName player);

 private:
  void grant(Object& wearer, PlayerName key, const SetEffect& effect);
  void withdraw(Object& wearer, PlayerName key, const SetEffect& effect);
  void show_lavaward(Player& player);

  Default& d_;
  PerPlayer<const Material*> worn_;
};

}  // namespace hollowdeep::zuarmour
