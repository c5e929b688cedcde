/*
 * Times two parts of the item registry without a world: finding a recipe among many alike, and
 * registering nodes while a node set that may have to take them in already exists.
 */
#include "bench/goal.h"
#include "engine/content/items.h"
#include "engine/content/recipes.h"

namespace hollowdeep {
namespace {

std::string material(int number) { return cat("bench:material_", number); }

NodeDef wood() {
  NodeDef def;
  def.groups = {{"wood", 1}};
  return def;
}

// Ten shapes for each material, all with a stick or any wood in them, as in the game's families of tools and blocks.
void craft_look_up(benchmark::State& state) {
  Items items;
  Recipes recipes(items);
  items.register_node("bench:plank", wood());
  const int materials = int(state.range(0)) / 10;
  for (int i = 0; i < materials; ++i) {
    const std::string name = material(i);
    items.register_craftitem(name, {});
    for (int shape = 0; shape < 10; ++shape) {
      // The four low bits of the shape say which free cells hold the material. Shape 5, binary
      // 0101, fills cells 0 and 2, so the ten shapes give ten distinct patterns.
      const auto cell = [&](int bit) { return std::string_view(shape >> bit & 1 ? name.c_str() : ""); };
      recipes.shaped(cat(name, "_thing_", shape),
                     {{cell(0), name, cell(1)}, {cell(2), "bench:stick", cell(3)}, {"", "group:wood", ""}});
    }
  }

  const ItemStack last = material(materials - 1);
  // This is shape 9 of the last material, with bits 0 and 3 set: the recipe registered last. The
  // plank stands in for any wood, so the group has to be matched too.
  const std::vector<ItemStack> grid{last, last, "", "", "bench:stick", last, "", "bench:plank", ""};
  if (!recipes.craft(grid, 3)) state.SkipWithError("the grid makes nothing");
  for (auto _ : state) benchmark::DoNotOptimize(recipes.craft(grid, 3));
}

void register_nodes(benchmark::State& state) {
  for (auto _ : state) {
    Items items;
    // Made before any node exists, so each new node must be found in a set older than itself.
    const NodeSet woods = items.nodes({"group:wood"});
    for (int i = 0; i < state.range(0); ++i)
      benchmark::DoNotOptimize(woods.contains(items.register_node(material(i), wood()).id));
  }
}

BENCHMARK(craft_look_up)->Arg(10)->Arg(2000);
BENCHMARK(register_nodes)->Arg(2500);
const Goal kCraft{"A craft look-up among 2,000 recipes", "craft_look_up/2000", at_most(3, "craft_look_up/10")};
const Goal kRegister{"Registering 2,500 nodes with a node set in use", "register_nodes/2500", about_ms(10)};

}  // namespace
}  // namespace hollowdeep
