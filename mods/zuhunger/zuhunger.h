#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zuhunger {

// Food, exhaustion, sprinting and the bars that show hearts and food. Its state is the hunger tables of Default.
// It puts its own eat action into Actions::item_eat, so it must load before the units that make foods.
class Zuhunger {
 public:
  Zuhunger(Engine& engine, Default& default_);
};

struct FoodValue {
  double food = 0, saturation = 0;
  bool poisonous = false;
  bool ignores_capacity = false;  // the saturation may rise above the food level
};

// What eating the item gives, going by fragments of its id. Nothing for an item that the food table does not cover.
std::optional<FoodValue> get_points(std::string_view item);

// Whether or not the player is hungry.
void feed(Default& d, PlayerName player, const FoodValue& value);

}  // namespace hollowdeep::zuhunger
