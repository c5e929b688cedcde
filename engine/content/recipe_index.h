#pragma once

#include "engine/content/name_table.h"
#include "engine/content/recipes.h"

namespace hollowdeep {

// The recipes as they read under one state of the registry, with aliases and groups worked out. Each recipe is filed
// under its least common ingredient, so a look-up tries a handful however many there are.
class RecipeIndex {
 public:
  enum class Station { grid, cooking, fuel };

  RecipeIndex(const Items& items, const std::deque<Recipe>& recipes);

  const Recipe* match(Station station, std::span<const ItemStack> grid, int width) const;
  std::vector<const Recipe*> making(std::string_view item) const;

 private:
  using ItemNumber = int;
  using Ingredient = std::vector<ItemNumber>;  // what a cell admits, sorted

  // The filled cells of a grid, in reading order, placed relative to the first of them.
  template <class Content>
  struct Cell {
    Content content;
    int column, row;
  };

  struct Pattern {
    const Recipe* recipe;
    std::vector<Cell<const Ingredient*>> cells;
    std::size_t breadth = 0;  // how many items its cells admit, all told
  };

  ItemNumber number(std::string_view item);
  const Ingredient& ingredient(const std::string& input);
  Pattern pattern_of(const Recipe& recipe);
  void file_patterns();

  static bool fits_shape(const Pattern& pattern, std::span<const Cell<ItemNumber>> cells);
  static bool fits_in_any_order(const Pattern& pattern, std::span<const Cell<ItemNumber>> cells);

  const Items& items_;
  NameTable<ItemNumber> numbers_;
  NameTable<Ingredient> ingredients_;
  std::vector<Pattern> patterns_;  // those that win come first
  std::unordered_map<std::uint64_t, std::vector<const Pattern*>> shelves_;
  NameTable<std::vector<const Recipe*>> by_output_;
};

}  // namespace hollowdeep
