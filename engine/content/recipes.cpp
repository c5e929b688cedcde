/*
 * Stores recipes and works out what a grid, a cooking input or a fuel yields. The ways to add a
 * recipe all end in add(), which drops the index; the next look-up builds it anew. Crafting,
 * cooking and burning share one path, which matches the stacks and then works out what one use
 * leaves, in a copy, so the caller's stacks stay as they are.
 */
#include "engine/content/recipes.h"

#include <algorithm>

#include "engine/content/items.h"
#include "engine/content/recipe_index.h"

namespace hollowdeep {
namespace {

using Station = RecipeIndex::Station;

ItemStack stack_of(const Items& items, std::string_view item_string) {
  const ItemStack stack(item_string);
  return {items.resolve(stack.name), stack.count, stack.wear, stack.meta};
}

// Each replacement serves one cell, so a recipe with three full buckets lists three.
CraftResult use_once(const Items& items, const Recipe& recipe, std::span<const ItemStack> grid) {
  CraftResult result{&recipe, stack_of(items, recipe.output), recipe.seconds, {grid.begin(), grid.end()}};
  // A copy to cross off from, so that the recipe keeps its own list.
  std::vector<Replacement> unused = recipe.replacements;
  for (ItemStack& cell : result.remaining) {
    if (cell.empty()) continue;
    // Looked up before the take, which may empty the cell.
    const auto replacement =
        std::ranges::find_if(unused, [&](const Replacement& each) { return items.matches(cell.name, each.used); });
    cell.take();
    if (replacement == unused.end()) continue;

    ItemStack left = stack_of(items, replacement->left);
    unused.erase(replacement);
    // A single full bucket is replaced in its cell by the empty one. From a stack of two, one full
    // bucket stays in the cell and the empty one is displaced.
    if (cell.empty())
      cell = std::move(left);
    else if (!left.empty())
      result.displaced.push_back(std::move(left));
  }
  return result;
}

}  // namespace

struct Recipes::State {
  const RecipeIndex& index() {
    // Rebuilt when the registry has changed too, since new items, groups or aliases can alter what
    // a cell admits.
    if (!cached_index || indexed_revision != items.revision()) cached_index.emplace(items, recipes);
    indexed_revision = items.revision();
    return *cached_index;
  }

  CraftResult use(Station station, std::span<const ItemStack> grid, int width) {
    const Recipe* recipe = index().match(station, grid, width);
    // Without a match the result has a null recipe and the input unchanged.
    return recipe ? use_once(items, *recipe, grid) : CraftResult{.remaining = {grid.begin(), grid.end()}};
  }

  const Items& items;
  // A deque, since adding at the end leaves earlier recipes at their address, and the index and
  // craft results point to them.
  std::deque<Recipe> recipes;
  std::optional<RecipeIndex> cached_index;
  std::uint32_t indexed_revision = 0;
};

Recipes::Recipes(const Items& items) : state_(new State{items}) {}

Recipes::~Recipes() = default;

void Recipes::add(Recipe recipe) {
  state_->recipes.push_back(std::move(recipe));
  // The registry's revision does not change when a recipe is added, so the index has to be dropped
  // here.
  state_->cached_index.reset();
}

void Recipes::shaped(std::string_view output, std::initializer_list<std::initializer_list<std::string_view>> rows,
                     std::vector<Replacement> replacements) {
  shaped(output, Rows(rows.begin(), rows.end()), std::move(replacements));
}

void Recipes::shaped(std::string_view output, const Rows& rows, std::vector<Replacement> replacements) {
  Recipe recipe{.output = std::string(output), .replacements = std::move(replacements)};
  // The full width must be known before any row is padded. Rows {a} and {b, c} give width 2 and
  // the inputs a, "", b, c.
  for (const auto& row : rows) recipe.width = std::max(recipe.width, int(row.size()));
  for (const auto& row : rows) {
    recipe.inputs.insert(recipe.inputs.end(), row.begin(), row.end());
    recipe.inputs.resize(recipe.inputs.size() + recipe.width - row.size());
  }
  add(std::move(recipe));
}

void Recipes::shapeless(std::string_view output, const std::vector<std::string_view>& inputs,
                        std::vector<Replacement> replacements) {
  add({.type = Recipe::Type::shapeless,
       .output = std::string(output),
       .inputs = std::vector<std::string>(inputs.begin(), inputs.end()),
       .replacements = std::move(replacements)});
}

void Recipes::cooking(std::string_view output, std::string_view input, double seconds,
                      std::vector<Replacement> replacements) {
  add({.type = Recipe::Type::cooking,
       .output = std::string(output),
       .inputs = {std::string(input)},
       .seconds = seconds,
       .replacements = std::move(replacements)});
}

// The output stays "", so a result for fuel is told from a failure by its recipe and not by its
// output.
void Recipes::fuel(std::string_view input, double seconds, std::vector<Replacement> replacements) {
  add({.type = Recipe::Type::fuel,
       .inputs = {std::string(input)},
       .seconds = seconds,
       .replacements = std::move(replacements)});
}

CraftResult Recipes::craft(std::span<const ItemStack> grid, int width) const {
  // Matching divides by the width, so 0 or less is raised to 1.
  return state_->use(Station::grid, grid, std::max(width, 1));
}

// The stack is viewed in place as a grid of one cell, so what is left of it comes back as the sole
// entry of `remaining`.
CraftResult Recipes::cook(const ItemStack& input) const { return state_->use(Station::cooking, {&input, 1}, 1); }

CraftResult Recipes::burn(const ItemStack& input) const { return state_->use(Station::fuel, {&input, 1}, 1); }

const std::deque<Recipe>& Recipes::all() const { return state_->recipes; }

std::vector<const Recipe*> Recipes::making(std::string_view item) const { return state_->index().making(item); }

}  // namespace hollowdeep
