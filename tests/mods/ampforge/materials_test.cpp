/*
 * Checks the mod's raw materials and the recipes that join them, from ores and rubber trees to
 * circuits and cables. The recipe tests look up registered tables or craft as a player, while the
 * ore and tree tests dig, drop and tap nodes in the world. Where chance decides, they repeat often
 * enough for a wide margin to hold or wait up to a limit.
 */
#include "tests/mods/ampforge/machine_world.h"

namespace hollowdeep::ampforge {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(MachineRecipes, EachNamesRealItemsAndIsNotHiddenByAnother) {
  MachineWorld world;
  const Items& items = world.engine().items;
  const Recipes& recipes = world.engine().recipes;
  const auto is_ours = [](const std::string& item) {
    return item.starts_with("ampforge:") || contains(item, "drill_discharged");
  };
  int checked = 0;
  for (const Recipe& recipe : recipes.all()) {
    if (recipe.output.starts_with("jetpack:")) continue;
    // Recipes of other mods count too if they use one of this mod's items.
    if (!is_ours(recipe.output) && std::ranges::none_of(recipe.inputs, is_ours)) continue;
    ++checked;
    std::vector<ItemStack> grid;
    // A group is not an item that can lie in a grid, so a member takes its place.
    for (const std::string& input : recipe.inputs) grid.emplace_back(input == "group:wood" ? "default:wood" : input);
    const CraftResult result = recipe.type == Recipe::Type::cooking ? recipes.cook(grid.front())
                               : recipe.type == Recipe::Type::fuel
                                   ? recipes.burn(grid.front())
                                   : recipes.craft(grid, recipe.width ? recipe.width : 3);
    // Comparing addresses proves that the lookup finds this very recipe; another that matches the
    // same grid earlier would be returned in its place. Recipes without a width are tried on a
    // grid three wide.
    EXPECT_EQ(result.recipe, &recipe) << recipe.output;
    EXPECT_TRUE(items.find(ItemStack(recipe.output).name)) << recipe.output;
  }
  // Guards against a filter that matches too little, with which the loop would pass without
  // checking much.
  EXPECT_GE(checked, 98);

  for (const auto& [method, table] : world.machines().recipes.tables()) {
    for (const auto& [input, row] : table.rows) {
      EXPECT_TRUE(items.find(input)) << input;
      EXPECT_TRUE(items.find(RecipeTables::product_of(row, input).item.name)) << input;
    }
  }
  for (const auto& [ore, value] : world.machines().registered_ores) EXPECT_EQ(items.name(items.node(ore)), ore);
}

TEST(MachineRecipes, CircuitsTurnAndCablesTakeLayersOfRubber) {
  MachineWorld world;
  auto ann = world.join("ann");
  const ItemStack cable = "ampforge:copper_cable1_000000", dust = "gstone:dust", rubber = "ampforge:rubber";
  EXPECT_EQ(ann.craft({cable, dust, cable, cable, "ampforge:refined_iron_ingot", cable, cable, dust, cable}),
            "ampforge:circuit");
  // One craft adds both layers, taking the cable from 1 to 3, while a copper cable at 1 accepts no
  // more.
  EXPECT_EQ(ann.craft({rubber, "ampforge:hv_cable1_000000", {}, rubber}), "ampforge:hv_cable3_000000");
  EXPECT_TRUE(ann.craft({rubber, cable}).empty());
}

TEST(Ores, AlunraIsSandThatRarelyHoldsAGem) {
  MachineWorld world;
  int gems = 0;
  for (int dig = 0; dig < 2000; ++dig) {
    const auto drops = world.engine().items.node_drops("ampforge:sand_with_alunra", "", world.engine().random);
    ASSERT_THAT(drops, ElementsAre(testing::AnyOf("default:sand", "ampforge:alunra_gem")));
    gems += drops.front() == "ampforge:alunra_gem";
  }
  // 2000 digs at one gem in twenty give 100 on average, with a standard deviation near 10, so 35
  // leaves ample room.
  EXPECT_NEAR(gems, 100, 35);

  world.build(kOrigin, "sand_with_alunra");
  world.engine().check_falling(kOrigin);
  world.step(3);
  EXPECT_TRUE(world.holds({0, 0, 0}, "sand_with_alunra"));
}

TEST(RubberTree, OnlyNaturalTrunksGatherResin) {
  MachineWorld world;
  auto ann = world.join("ann");
  // This trunk is set by the world and counts as natural; the other is placed by a player, which
  // is what must keep it from filling. The wait ends once the first is full, since the filling is
  // random.
  world.build({3, 0, 0}, "rubber_tree");
  ann.place("ampforge:rubber_tree", {3, -1, 3});
  for (int minute = 0; minute < 200 && !world.holds({3, 0, 0}, "rubber_tree_full"); ++minute) world.step(60);
  EXPECT_TRUE(world.holds({3, 0, 0}, "rubber_tree_full"));
  EXPECT_TRUE(world.holds({3, 0, 3}, "rubber_tree"));
}

TEST(Treetap, EmptiesFullTrunksFiftyTimes) {
  MachineWorld world;
  auto ann = world.join("ann");
  ann.wield("ampforge:treetap");
  for (int tapping = 0; tapping < 50; ++tapping) {
    // Each tapping wears the tool by 1311, so 49 leave it at 64239 and the fiftieth, at 65550,
    // passes the 16-bit limit of 65535 and uses it up.
    ASSERT_EQ(ann->wielded(), ItemStack("ampforge:treetap", 1, tapping * 1311));
    world.set(kOrigin, "ampforge:rubber_tree_full", 3);
    ann.rightclick(kOrigin);
    // The trunk is empty by now, so this click must cost no wear and yield no resin.
    ann.rightclick(kOrigin);
  }
  EXPECT_TRUE(ann->wielded().empty());
  // The 3 given to the full trunk has to survive the change, so that the trunk keeps its
  // orientation.
  EXPECT_EQ(world.map().get(kOrigin), world.engine().items.node("ampforge:rubber_tree_empty", 3));
  EXPECT_THAT(world.dropped_items(),
              testing::AllOf(testing::SizeIs(50), testing::Each(MatchesRegex("ampforge:sticky_resin( [23])?"))));
  for (const Entity* resin : world.engine().objects.entities()) EXPECT_EQ(node_at(resin->pos()).x, 1);
}

TEST(Treetap, OfAlunraTapsTheWholeTreeFromItsTrunkOrItsSoil) {
  for (const int clicked : {2, -1}) {
    MachineWorld world;
    auto ann = world.join("ann");
    // Full trunks stand at heights 0 and 4, so tapping the tree wears the tool twice.
    for (int y = 0; y < 5; ++y) world.build({3, y, 0}, y % 4 == 0 ? "rubber_tree_full" : "rubber_tree");
    ann.place("ampforge:alunra_treetap", {3, clicked, 0});
    EXPECT_EQ(ann->wielded().wear, 2 * 1311);
    EXPECT_TRUE(world.holds({3, 0, 0}, "rubber_tree_empty") && world.holds({3, 4, 0}, "rubber_tree_empty"));
  }
}

}  // namespace
}  // namespace hollowdeep::ampforge
