#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zuitemnames {

// The item's name in the player's language; "" for an item that has no translation.
std::string get_desc(const Default& d, std::string_view item, PlayerName player);

// Names the item in a player's hand for a few seconds whenever it changes.
class ItemNames {
 public:
  ItemNames(Engine& engine, Default& default_);

 private:
  struct Display {
    int hud_id = 0;
    std::optional<std::string> item;  // as last seen
    double clock = 0;                 // seconds since it changed
  };

  void add_hud_element(Player& player);
  void update(Player& player, double seconds);
  std::string caption(const Player& player, const ItemStack& wielded) const;

  Default& default_;
  PerPlayer<Display> displays_;
};

}  // namespace hollowdeep::zuitemnames
