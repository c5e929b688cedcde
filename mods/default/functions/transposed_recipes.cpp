/*
 * Registers a recipe both as written and with rows and columns swapped.
 */
#include "mods/default/functions/transposed_recipes.h"

namespace hollowdeep {

Recipes::Rows reverse_recipe(const Recipes::Rows& rows) {
  Recipes::Rows columns;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      // The first row to reach a column creates it at full height, so cells missing from shorter
      // rows stay empty. Two rows of three give three rows of two.
      if (x == columns.size()) columns.emplace_back(rows.size());
      columns[x][y] = rows[y][x];
    }
  }
  return columns;
}

void register_craft(Recipes& recipes, std::string_view output, const Recipes::Rows& rows,
                    const std::vector<Replacement>& replacements) {
  recipes.shaped(output, rows, replacements);
  recipes.shaped(output, reverse_recipe(rows), replacements);
}

}  // namespace hollowdeep
