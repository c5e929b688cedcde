#pragma once

#include "mods/default/default.h"
#include "mods/enchantment/boons.h"

namespace hollowdeep::enchantment {

// Keeps `pchants` and the players' physics in step with what they wield. The dig handler applies the boons of digging.
class WieldedBoons {
 public:
  explicit WieldedBoons(Default& default_);
  WieldedBoons(const WieldedBoons&) = delete;

  // The next step takes the player's item as newly taken in hand.
  void forget(PlayerName player) { wielded_chant_.erase(player); }

 private:
  struct Wielded {
    std::string id, metadata;
    std::vector<Boon> boons;
  };

  void step(Player& player, double seconds);
  const Wielded& follow_hand(Player& player);
  void switch_to(Player& player, std::span<const Boon> boons);
  void clear_flags(PlayerName player);
  void share(Player& giver, const Boon& boon);

  Default& default_;
  PerPlayer<Wielded> wielded_chant_;
  PerPlayer<double> leech_timers_;
};

}  // namespace hollowdeep::enchantment
