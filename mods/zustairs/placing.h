#pragma once

#include "mods/default/default.h"

namespace hollowdeep::zustairs {

// The node ids of one material.
struct Family {
  std::string slab, stair, small_corner, large_corner;
  std::string merged;  // what two slabs become
};

// A player who looks steeply up places both upside down. Sneaking merges a slab with the one that is pointed at.
void place_slab(Default& default_, const Family& family, ItemStack& stack, Player& placer, const Pointed& pointed);
// The stair rises away from the player, and becomes a corner where it meets another at a right angle.
void place_stair(Default& default_, const Family& family, ItemStack& stack, Player& placer, const Pointed& pointed);

}  // namespace hollowdeep::zustairs
