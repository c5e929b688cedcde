/*
 * Works out what an item is worth as food by searching its id for the fragments of a fixed table.
 * get_points reads the table to its end, so the order of the rows decides between several matches,
 * and moving a row can change the value of a food.
 */
#include "mods/zuhunger/zuhunger.h"

namespace hollowdeep::zuhunger {
namespace {

constexpr bool kIgnoresCapacity = true;

struct Row {
  std::string_view fragment;  // anywhere in the id
  double food, saturation;
  bool ignores_capacity = false;
};

// The last row that matches gives the points. One with a 0 in it leaves the item to the action that it came with.
// clang-format off
constexpr Row kRows[] = {
    {"zuhunger:apple2", 2, 6.4},
    {"apple_item", 5, 6},
    {"golden_apple", 6, 9.6},
    {"gold_apple", 4, 9.6},
    {"default:banana", 5, 0.01},
    {"banana_bread", 6, 1},
    {"bread", 5, 6},
    {"beef_raw", 3, 1.8},
    {"steak", 8, 12.8},
    {"cake", 2, 0.4},
    {"carrot", 4, 4.8},
    {"carrot_gold", 6, 14.4},
    {"clownfish", 0.2, 1.2},
    {"chicken_raw", 2, 1.2},
    {"chicken_cooked", 6, 7.2},
    {"coconut_slice", 1, 1},
    {"fish_raw", 2, 0.4},
    {"fish_cooked", 5, 6},
    {"pine_nuts", 0.1, 1},
    {"porkchop_raw", 3, 1.8},
    {"porkchop_cooked", 8, 12.8},
    {"potato", 1, 0.6},
    {"potato_baked", 2, 0.4},
    {"potato_poisonous", 2, 1.2},
    {"salmon_raw", 2, 0.4},
    {"salmon_cooked", 6, 9.6},
    {"cookie", 2, 0.4},
    {"melon_slice", 2, 1.2},
    {"mushroom_stew", 5, 0.2},
    {"hearty_stew", 8, 4.2},
    {"hearty_stew_co", 10, 6.2},
    {"mushroom_soup", 4, 0.2},
    {"mushroom_soup_co", 6, 7.2},
    {"pufferfish", 1, 0.2},
    {"pumpkin_pie", 8, 4.8},
    {"rotten_flesh", 4, 0.8},
    {"spider_eye", 2, 3.2},
    {"strawberry", 1, 1.2},
    {"gold_apple2", 8, 16, kIgnoresCapacity},
    {"wild_onion", 0.2, 1.6, kIgnoresCapacity},
    {"bucket_cactus", 2, 0},
    {"milk", 0, 0},
};
// clang-format on

}  // namespace

std::optional<FoodValue> get_points(std::string_view item) {
  FoodValue value;
  for (const Row& row : kRows) {
    // No stop at the first match: an id with "carrot_gold" in it takes 4 and 4.8 from "carrot",
    // then 6 and 14.4 from the later row.
    if (!contains(item, row.fragment)) continue;
    value.food = row.food;
    value.saturation = row.saturation;
    // Unlike the numbers, the flag adds up: one matching row that has it is enough, and a later
    // row cannot take it away.
    value.ignores_capacity |= row.ignores_capacity;
  }
  // Catches an id that matched no row, as FoodValue starts at zero, and also a row such as "milk"
  // with its 0 and 0.
  if (value.food == 0 || value.saturation == 0) return {};
  value.poisonous = contains(item, "poisonous") || contains(item, "rotten");
  return value;
}

}  // namespace hollowdeep::zuhunger
