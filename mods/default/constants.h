#pragma once

#include "engine/base/vec.h"

namespace hollowdeep {

inline constexpr int water_overlay_transprency = 80;
inline constexpr int water_viscosity = 3;
inline constexpr int lava_viscosity = 7;
inline constexpr int max_light_level = 15;

inline constexpr double ghost_speed_modifier = 0.5;
inline constexpr double ghost_jump_modifier = 1.05;
inline constexpr double ghost_gravity_modifier = 0.1;
inline constexpr bool ghost_sneak_value = false;
inline constexpr bool ghost_sneak_glitch = true;

// Material tiers; lower is better, and the hand has none. A dig rating is a base number plus the tier that it takes:
// {"cracky", 16000 + wood_id}.
inline constexpr int mythril_id = 1;
inline constexpr int diamond_id = 2;
inline constexpr int gold_id = 3;
inline constexpr int mese_id = 4;
inline constexpr int bronze_id = 5;
inline constexpr int iron_id = 6;
inline constexpr int stone_id = 7;
inline constexpr int wood_id = 8;

// Tool kinds; the hand is 0.
inline constexpr int pick_id = 1;
inline constexpr int axe_id = 2;
inline constexpr int hoe_id = 3;
inline constexpr int sword_id = 4;
inline constexpr int shears_id = 5;
inline constexpr int spade_id = 6;

// The horizontal neighbours. Stored panel shapes are bit masks in this order.
inline constexpr NodePos directions[] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}};

// A player's `main` list at full size. Its first row is the hotbar.
inline constexpr int kMainSize = 36;
inline constexpr int kMainWidth = 9;
// Each of these lists has one slot.
inline constexpr const char* kArmourLists[] = {"helmet", "armour", "leggings", "boots"};

}  // namespace hollowdeep
