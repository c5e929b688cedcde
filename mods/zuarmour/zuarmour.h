#pragma once

#include "mods/default/default.h"
#include "mods/zuarmour/full_sets.h"

namespace hollowdeep::zuarmour {

// Armour: its pieces, the protection and the look that they give, and their wear. Other units dress a player or a mob
// through Services::set_armour.
class Zuarmour {
 public:
  Zuarmour(Engine& engine, Default& default_);

  // Applies all that follows from what a player wears, or a mob in the detached inventory named by its wearer key.
  void set_armour(Object& wearer);

 private:
  // Lasts from a player's join to the next.
  struct Visit {
    std::vector<std::string> invs;  // what was worn when a screen last closed
    int hps = 0;                    // at the last check for wear
    double gstate = 0;              // the armour bar's value, 0 to 20
    int armhud = 0, jack = 0;       // HUD ids of the bar and of the pumpkin overlay
  };

  void welcome(Player& player);
  void update(Player& player);
  void eject_misfits(Player& player);
  void wear(Player& player);
  void screen_closed(Player& player);

  Engine& engine_;
  Default& d_;
  FullSets full_sets_{d_};
  PerPlayer<Visit> visits_;
  double timer_ = 0;
};

}  // namespace hollowdeep::zuarmour
