#pragma once

#include "mods/default/default.h"

// What the boons of an enchanted tool do to a dig.
namespace hollowdeep {

// So many separate dropped items, each holding `stack`.
struct Drop {
  ItemStack stack;
  int count = 1;
};

// The share of the usual wear that the player's tool takes.
double everlast_factor(const Default& default_, const Player& digger);

// Tenderness, Treasurer, Gut and Arson, in that order, each on what the ones before it left.
void apply_drop_boons(Default& default_, const Player& digger, const NodeDef& dug, Drop& drop);

}  // namespace hollowdeep
