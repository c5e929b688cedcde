/*
 * Compiles recipes into patterns of numbered items and finds the one that a grid satisfies. The
 * constructor numbers the items, sorts the patterns and then files them on shelves; a look-up
 * brings the grid into the same form and tries just the shelves of the items in it. Shelves point
 * into the pattern list, and pattern cells into the ingredient table, so the list must be complete
 * and sorted before filing.
 */
#include "engine/content/recipe_index.h"

#include <algorithm>

#include "engine/content/items.h"

namespace hollowdeep {
namespace {

using Station = RecipeIndex::Station;

Station station_of(const Recipe& recipe) {
  if (recipe.type == Recipe::Type::cooking) return Station::cooking;
  return recipe.type == Recipe::Type::fuel ? Station::fuel : Station::grid;
}

// The item takes the high 32 bits, the station the lowest two and the cell count those between.
// Item 5 alone in a cooking grid gives 5 << 32 | 1 << 2 | 1.
std::uint64_t shelf_key(Station station, std::size_t cell_count, int item) {
  return std::uint64_t(item) << 32 | cell_count << 2 | std::uint64_t(station);
}

template <class Cells>
void place_from_first(Cells& cells) {
  if (cells.empty()) return;
  // A copy, because the loop sets the front cell to 0, 0 before it reaches the others. A later
  // cell can get a negative column, when it lies further left in a lower row.
  const auto first = cells.front();
  for (auto& cell : cells) {
    cell.column -= first.column;
    cell.row -= first.row;
  }
}

}  // namespace

RecipeIndex::RecipeIndex(const Items& items, const std::deque<Recipe>& recipes) : items_(items) {
  for (const Recipe& recipe : recipes) {
    Pattern pattern = pattern_of(recipe);
    // A pattern without cells is dropped, since filing takes the minimum over the cells. An empty
    // grid therefore matches nothing.
    if (!pattern.cells.empty()) patterns_.push_back(std::move(pattern));

    const ItemStack output(recipe.output);
    if (const std::string_view name = items.resolve(output.name); !name.empty())
      by_output_[std::string(name)].push_back(&recipe);
  }
  // Narrow patterns win over broad ones, so a recipe that names an item beats one that takes its
  // whole group. Being stable, the sort lets the earlier recipe win a tie.
  std::ranges::stable_sort(patterns_, {}, &Pattern::breadth);
  file_patterns();
}

RecipeIndex::ItemNumber RecipeIndex::number(std::string_view item) {
  // Numbers run from 0 without gaps, so they can index a vector.
  return numbers_.try_emplace(std::string(item), ItemNumber(numbers_.size())).first->second;
}

const RecipeIndex::Ingredient& RecipeIndex::ingredient(const std::string& input) {
  // Worked out once for each input text. Growing an unordered_map leaves its elements in place, so
  // the pointers that patterns keep stay valid.
  const auto [place, is_new] = ingredients_.try_emplace(input);
  Ingredient& admitted = place->second;
  if (!is_new) return admitted;

  if (input.starts_with(Items::kGroupPrefix)) {
    for (const ItemDef* def : items_.all())
      if (items_.matches(*def, input)) admitted.push_back(number(def->name));
    // Some members may have got numbers from earlier recipes, so registry order need not be number
    // order, and the fit tests use binary search.
    std::ranges::sort(admitted);
  } else {
    // A cell takes one item, whatever count its text may name.
    const ItemStack stack(input);
    if (const std::string_view name = items_.resolve(stack.name); !name.empty()) admitted.push_back(number(name));
  }
  return admitted;
}

RecipeIndex::Pattern RecipeIndex::pattern_of(const Recipe& recipe) {
  Pattern pattern{&recipe};
  const int width = std::max(recipe.width, 1);
  for (int i = 0; i < std::ssize(recipe.inputs); ++i) {
    // Skipped cells still advance i, so the filled ones keep their true column and row.
    if (recipe.inputs[i].empty()) continue;
    const Ingredient& admitted = ingredient(recipe.inputs[i]);
    pattern.cells.push_back({&admitted, i % width, i / width});
    pattern.breadth += admitted.size();
  }
  place_from_first(pattern.cells);
  return pattern;
}

void RecipeIndex::file_patterns() {
  std::vector<std::size_t> uses(numbers_.size());
  for (const Pattern& pattern : patterns_)
    for (const auto& cell : pattern.cells)
      for (const ItemNumber item : *cell.content) ++uses[item];

  // How many times the items that a cell admits are admitted by cells of all the patterns.
  const auto commonness = [&](const Cell<const Ingredient*>& cell) {
    std::size_t total = 0;
    for (const ItemNumber item : *cell.content) total += uses[item];
    return total;
  };
  // A matching grid must fill this cell, so it holds one of these items and will look on that
  // shelf. A cell that admits nothing scores 0 and is picked, which leaves its pattern on no
  // shelf. Each shelf inherits the order of the sorted list.
  for (const Pattern& pattern : patterns_)
    for (const ItemNumber item : *std::ranges::min(pattern.cells, {}, commonness).content)
      shelves_[shelf_key(station_of(*pattern.recipe), pattern.cells.size(), item)].push_back(&pattern);
}

bool RecipeIndex::fits_shape(const Pattern& pattern, std::span<const Cell<ItemNumber>> cells) {
  return std::ranges::equal(pattern.cells, cells, [](const auto& wanted, const auto& cell) {
    return wanted.column == cell.column && wanted.row == cell.row &&
           std::ranges::binary_search(*wanted.content, cell.content);
  });
}

// Seats the items one by one. An item that finds its ingredients taken asks their holders to move over.
bool RecipeIndex::fits_in_any_order(const Pattern& pattern, std::span<const Cell<ItemNumber>> cells) {
  std::vector<std::optional<ItemNumber>> holders(cells.size());
  std::vector<bool> asked;
  // With cells {oak, pine} and {oak}, oak first sits in cell 0. Pine then asks for cell 0, oak
  // moves to cell 1, and both fit. Marking cells as asked stops items from pushing each other
  // round for ever.
  const auto seat = [&](const auto& seat_another, ItemNumber item) -> bool {
    for (std::size_t i = 0; i < holders.size(); ++i) {
      if (asked[i] || !std::ranges::binary_search(*pattern.cells[i].content, item)) continue;
      asked[i] = true;
      if (holders[i] && !seat_another(seat_another, *holders[i])) continue;
      holders[i] = item;
      return true;
    }
    return false;
  };
  return std::ranges::all_of(cells, [&](const Cell<ItemNumber>& cell) {
    // Each new item may ask every cell again.
    asked.assign(holders.size(), false);
    return seat(seat, cell.content);
  });
}

// The width must be at least 1, as positions are worked out by dividing by it.
const Recipe* RecipeIndex::match(Station station, std::span<const ItemStack> grid, int width) const {
  std::vector<Cell<ItemNumber>> cells;
  for (int i = 0; i < std::ssize(grid); ++i) {
    if (grid[i].empty()) continue;
    const ItemNumber* item = find_in(numbers_, items_.resolve(grid[i].name));
    // An item without a number is in no recipe, so the grid cannot match.
    if (!item) return nullptr;
    cells.push_back({*item, i % width, i / width});
  }
  place_from_first(cells);

  const Pattern* best = nullptr;
  for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
    // Goes on only for the first cell with a given item, as repeats would search the same shelf.
    if (std::ranges::find(cells, cell->content, &Cell<ItemNumber>::content) != cell) continue;
    const auto* shelf = find_in(shelves_, shelf_key(station, cells.size(), cell->content));
    if (!shelf) continue;
    for (const Pattern* pattern : *shelf) {
      // Patterns lie in one sorted vector, so a lower address means a better pattern, and the rest
      // of this shelf cannot beat the best so far.
      if (best && pattern >= best) break;
      const bool shaped = pattern->recipe->type == Recipe::Type::shaped;
      if (shaped ? fits_shape(*pattern, cells) : fits_in_any_order(*pattern, cells)) best = pattern;
    }
  }
  return best ? best->recipe : nullptr;
}

std::vector<const Recipe*> RecipeIndex::making(std::string_view item) const {
  const auto* recipes = find_in(by_output_, items_.resolve(item));
  return recipes ? *recipes : std::vector<const Recipe*>();
}

}  // namespace hollowdeep
