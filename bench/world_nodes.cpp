/*
 * Times two kinds of look-up: crafting grids in tables of recipes, and a search for buried stone
 * that comes back empty. The same four grids are looked up in the world's whole table and in one
 * of ten recipes, so that the ratio shows how the cost grows with the table. The search has a
 * fixed limit instead, and finding anything is an error.
 */
#include "bench/goal.h"
#include "mods/default/blocks/magnesium.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

// A recipe by ids, one by groups, a shapeless one, and a grid that makes nothing.
const std::vector<ItemStack> kGrids[] = {
    {"default:diamond", "default:diamond", "default:diamond", "", "default:stick", "", "", "default:stick", ""},
    {"default:wood", "default:wood", "default:wood", "default:wood", "", "default:wood", "default:wood", "default:wood",
     "default:wood"},
    {"", "", "", "", "default:tree", "", "", "", ""},
    {"default:cobble", "default:wood", "default:cobble", "", "default:stick", "", "", "default:stick", ""},
};

void look_up_grids(benchmark::State& state, const Recipes& recipes) {
  for (auto _ : state)
    for (const auto& grid : kGrids) benchmark::DoNotOptimize(recipes.craft(grid, 3));
}

void craft_with_all_recipes(benchmark::State& state) {
  TestWorld world;
  look_up_grids(state, world.engine().recipes);
}

void craft_with_ten_recipes(benchmark::State& state) {
  TestWorld world;
  const Recipes& all = world.engine().recipes;
  Recipes ten(world.engine().items);
  // The recipes that the grids match go in first, so that both tables have the same hits. The grid
  // that makes nothing adds none.
  for (const auto& grid : kGrids)
    if (const CraftResult result = all.craft(grid, 3)) ten.add(*result.recipe);
  // Fills the table up to ten with recipes spread over the full one. After three matches it takes
  // indices 0, 20 and so on to 120, so the full table must have at least 121.
  for (std::size_t i = 0; ten.all().size() < 10; i += 20) ten.add(all.all()[i]);
  look_up_grids(state, ten);
}

// The largest area, with stone on every other layer: much of it to look around, and none buried deep enough.
void fruitless_magnesium_search(benchmark::State& state) {
  const Area area{{-50, -20, -50}, {50, -10, 50}};
  TestWorld world;
  // One node more on each side, because the layers below reach that far: y runs from -21 to -9
  // around an area of -20 to -10.
  world.map().load(area.grown(1));
  for (int y = -21; y <= -9; y += 2) world.fill({{-51, y, -51}, {51, y, 51}}, "default:gravel");

  for (auto _ : state)
    if (find_buried_stone(world.map(), area)) state.SkipWithError("the search found a stone");
}

BENCHMARK(craft_with_all_recipes);
BENCHMARK(craft_with_ten_recipes);
BENCHMARK(fruitless_magnesium_search);
const Goal kCrafting{"A craft look-up with the full table", "craft_with_all_recipes",
                     at_most(3, "craft_with_ten_recipes")};
const Goal kMagnesium{"A magnesium search that finds nothing", "fruitless_magnesium_search", about_ms(5)};

}  // namespace
}  // namespace hollowdeep
