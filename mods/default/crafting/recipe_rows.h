#pragma once

#include <span>
#include <string_view>

#include "engine/base/short_list.h"
#include "engine/content/recipes.h"

// Recipes as rows of constexpr tables, for every unit. An output is an item string; an ingredient is an id or a
// "group:" pattern.
namespace hollowdeep {

// Each ingredient `used` leaves the item `left` in its slot.
struct Leftover {
  std::string_view used, left;
};

// {"default:torch 4", "C/S", {{'C', "group:coal"}, {'S', "default:stick"}}}
struct ShapedRow {
  struct Key {
    char letter;
    std::string_view ingredient;
  };

  std::string_view output;
  std::string_view pattern;  // a letter for each cell, '.' for an empty one, and '/' between the rows
  ShortList<Key, 6> keys;
  Leftover leftover{};
};

struct ShapelessRow {
  std::string_view output;
  ShortList<std::string_view, 9> ingredients;
  Leftover leftover{};
};

struct CookingRow {
  std::string_view output, input;
  double seconds = Recipes::kDefaultCookTime;
};

struct FuelRow {
  std::string_view input;
  double seconds;
  std::string_view leaves{};
};

// Patterns that many recipes share.
inline constexpr std::string_view kSquare = "MM/MM";
inline constexpr std::string_view kFullGrid = "MMM/MMM/MMM";
inline constexpr std::string_view kRing = "MMM/M.M/MMM";
inline constexpr std::string_view kFilledRing = "MMM/MOM/MMM";

// Both throw std::invalid_argument for a letter that has no key.
Recipes::Rows grid_of(const ShapedRow& row);
void add_recipe(Recipes& recipes, const ShapedRow& row);

void add_recipes(Recipes& recipes, std::span<const ShapedRow> rows);
void add_recipes(Recipes& recipes, std::span<const ShapelessRow> rows);
void add_recipes(Recipes& recipes, std::span<const CookingRow> rows);
void add_recipes(Recipes& recipes, std::span<const FuelRow> rows);

}  // namespace hollowdeep
