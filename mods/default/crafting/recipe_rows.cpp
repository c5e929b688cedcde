/*
 * Expands recipe table rows into calls on Recipes, in table order. A shaped row is first drawn out
 * by grid_of, and its cells are then flattened so that replacements can count what is left behind.
 * A bad pattern letter throws before its own recipe is added, but the rows before it are already
 * in.
 */
#include "mods/default/crafting/recipe_rows.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/text.h"

namespace hollowdeep {
namespace {

// The engine wants a replacement for each cell that holds the ingredient.
std::vector<Replacement> replacements(Leftover leftover, std::span<const std::string_view> cells) {
  if (leftover.left.empty()) return {};
  const Replacement replacement{std::string(leftover.used), std::string(leftover.left)};
  // The cake has three milk cells, so its list holds three copies; an ingredient that is not among
  // the cells gives an empty list.
  return std::vector(std::size_t(std::ranges::count(cells, leftover.used)), replacement);
}

std::string_view ingredient_for(char letter, const ShapedRow& row) {
  if (letter == '.') return "";
  // The first key with the letter wins, and keys that the pattern does not use do no harm, which
  // lets the tool recipes pass the same four letters for each shape.
  for (const ShapedRow::Key& key : row.keys)
    if (key.letter == letter) return key.ingredient;
  throw std::invalid_argument(cat("the recipe for ", row.output, " has no key for '", letter, "'"));
}

}  // namespace

Recipes::Rows grid_of(const ShapedRow& row) {
  // A '/' only separates rows, so the first row must exist beforehand: "C/S" gives two rows of one
  // cell.
  Recipes::Rows grid(1);
  for (const char letter : row.pattern) {
    if (letter == '/') {
      grid.emplace_back();
    } else {
      grid.back().push_back(ingredient_for(letter, row));
    }
  }
  return grid;
}

void add_recipe(Recipes& recipes, const ShapedRow& row) {
  const Recipes::Rows grid = grid_of(row);
  std::vector<std::string_view> cells;
  for (const auto& line : grid) cells.insert(cells.end(), line.begin(), line.end());
  recipes.shaped(row.output, grid, replacements(row.leftover, cells));
}

void add_recipes(Recipes& recipes, std::span<const ShapedRow> rows) {
  for (const ShapedRow& row : rows) add_recipe(recipes, row);
}

void add_recipes(Recipes& recipes, std::span<const ShapelessRow> rows) {
  for (const ShapelessRow& row : rows) {
    const std::vector<std::string_view> ingredients(row.ingredients.begin(), row.ingredients.end());
    recipes.shapeless(row.output, ingredients, replacements(row.leftover, ingredients));
  }
}

void add_recipes(Recipes& recipes, std::span<const CookingRow> rows) {
  for (const CookingRow& row : rows) recipes.cooking(row.output, row.input, row.seconds);
}

void add_recipes(Recipes& recipes, std::span<const FuelRow> rows) {
  // Fuel counts as a recipe of one cell, so a row with `leaves` gets one replacement and a row
  // without it gets none.
  for (const FuelRow& row : rows)
    recipes.fuel(row.input, row.seconds, replacements({row.input, row.leaves}, {&row.input, 1}));
}

}  // namespace hollowdeep
