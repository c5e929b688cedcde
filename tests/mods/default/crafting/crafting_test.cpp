/*
 * Checks crafting, cooking, burning and the use of items against the recipes and rules of a test
 * world. Most tests join a player called ann, give her a grid or an item to wield, and compare
 * what she gets with what stays behind in her inventory, in her hand or in the node. Grids are
 * flat lists read three cells to a row from the top left, so empty cells at the end can be left
 * out. The table-driven tests run their rows on one world and one player, so each row sets its own
 * starting state first.
 */
#include "mods/default/crafting/recipe_rows.h"
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

// An item that fits a cell. Of a group it is the last member, which is the least likely to have recipes of its own.
ItemStack example_of(const Items& items, const std::string& cell) {
  // An empty cell comes back unchanged and stays an empty slot in the grid. A group that no item
  // belongs to gives "" as well.
  if (!cell.starts_with("group:")) return cell;
  const auto member = std::find_if(items.all().rbegin(), items.all().rend(),
                                   [&](const ItemDef* item) { return items.matches(item->name, cell); });
  return member == items.all().rend() ? "" : (*member)->name;
}

// Lays out the inputs of each recipe in turn and looks them up again. The lookup has to find
// something for every recipe, and whatever finds a different result is collected, so a new recipe
// that clashes with an older one makes the list at the end grow.
TEST(RecipeTable, OnlyExactTwinsHideEachOther) {
  TestWorld world;
  const Recipes& table = world.engine().recipes;
  std::vector<std::string> hidden;
  for (const Recipe& recipe : table.all()) {
    SCOPED_TRACE(cat(recipe.output, " from ", join(recipe.inputs, ", ")));
    std::vector<ItemStack> grid;
    for (const std::string& cell : recipe.inputs) grid.push_back(example_of(world.engine().items, cell));
    // Cooking and fuel are looked up by the first input alone, everything else by the whole grid.
    // A recipe of width 0 names no row length, so its cells are laid out three to a row.
    const CraftResult result = recipe.type == Recipe::Type::cooking ? table.cook(grid[0])
                               : recipe.type == Recipe::Type::fuel  ? table.burn(grid[0])
                                                                   : table.craft(grid, recipe.width ? recipe.width : 3);
    ASSERT_TRUE(result);
    // Landing on another recipe is no clash as long as output and seconds agree. The name
    // collected is that of the recipe that was not found, not of the one that took its place.
    if (result.recipe->output != recipe.output || result.seconds != recipe.seconds) hidden.push_back(recipe.output);
  }
  // The iron fence and the obsidian door and trapdoor have the same recipes, and are registered first.
  EXPECT_THAT(hidden,
              ElementsAre("zudoors:iron_door_trapdoor", "zudoors:dungeon_door_trapdoor", "zudoors:dungeon_door"));
}

TEST(RecipeTable, TakesWhatEachCellAsksFor) {
  const ItemStack _, stick = "default:stick", handle = "default:derzhalo1", iron = "default:iron_ingot",
                     bronze = "default:bronze_ingot", silver = "default:silver_ingot", gold = "default:gold_ingot",
                     copper = "default:copper_ingot", desert = "default:desert_cobble", cobble = "default:cobble",
                     uys = "default:mese_crystal";
  // The rows come in pairs of what is accepted and what is not. Bronze comes out of ingots
  // scattered over the grid, while the shears' diagonal may sit in a corner but not be made of
  // gold. The iron axe takes a stick above a handle but not the handle above the stick. One plain
  // cobble among desert cobble turns the desert pick into the ordinary stone one, and dirt before
  // frost leaves gives moss where the reverse order gives nothing.
  const struct {
    std::vector<ItemStack> grid;
    ItemStack output;
  } cases[] = {
      {{_, copper, _, copper, _, "default:tin_ingot", _, _, copper}, bronze},
      {{_, _, _, _, _, silver, _, iron, _}, "zutools:shears"},
      {{_, gold, _, gold}, _},
      {{iron, iron, _, iron, stick, _, _, handle}, "zutools:axe_iron"},
      {{iron, iron, _, iron, handle, _, _, stick}, _},
      {{iron, iron, _, stick, iron, _, stick}, _},
      {{bronze, _, _, handle, _, _, handle}, "zutools:shovel_bronze"},
      {{uys, uys, uys, _, stick, _, _, stick}, "zutools:pick_uys"},
      {{desert, desert, desert, _, stick, _, _, stick}, "zutools:pick_desert_stone"},
      {{desert, cobble, desert, _, stick, _, _, stick}, "zutools:pick_stone"},
      {{"default:trees_zebra"}, "default:woods_zebra 4"},
      {{"default:trees_mushroom"}, _},
      {{"default:dirt", "default:frost_leaves"}, "default:crystal_moss"},
      {{"default:frost_leaves", "default:dirt"}, _},
  };
  TestWorld world;
  auto ann = world.join("ann");
  for (const auto& [grid, output] : cases) EXPECT_EQ(ann.craft(grid), output) << PrintToString(grid);
}

TEST(RecipeTable, LeavesEmptyBuckets) {
  TestWorld world;
  auto ann = world.join("ann");
  const ItemStack milk = "default:milk", sugar = "default:sugar", wheat = "farming:wheat";
  EXPECT_EQ(ann.craft({milk, milk, milk, sugar, "default:egg", sugar, wheat, wheat, wheat}).name, "cake:cake_full");
  // The three milks each leave a bucket in the grid; the egg, sugar and wheat leave none.
  EXPECT_EQ(ann->inventory.count("craft", "zubucket:bucket"), 3);
  // Burning goes through the recipe table directly, and what is left of the fuel comes back in the
  // result instead of in an inventory.
  EXPECT_THAT(world.engine().recipes.burn("zubucket:lava").remaining, ElementsAre("zubucket:bucket"));
}

TEST(RecipeRows, ALetterWithoutAKeyIsAnError) {
  Items items;
  Recipes recipes(items);
  // The pattern has two letters and the key explains just A, so B has no item to stand for.
  EXPECT_THROW(add_recipe(recipes, {"test:out", "AB", {{'A', "test:in"}}}), std::invalid_argument);
}

// The repaired wear is the sum of both wears less 65529: 40000 + 30000 gives 4471, and 30000 +
// 35529 gives exactly 0. One less, 35528, would fall below zero and gives 1, as two unworn picks
// do. Two picks at 65535 would come to 65541 and stay at 65535.
TEST(ToolRepair, AddsUpWhatIsLeftAndForgetsTheMetadata) {
  const struct {
    int first, second, repaired;
  } cases[] = {{40000, 30000, 4471}, {0, 0, 1}, {30000, 35529, 0}, {30000, 35528, 1}, {65535, 65535, 65535}};
  TestWorld world;
  auto ann = world.join("ann");
  const auto pick = [](int wear, const char* meta = "") { return ItemStack("zutools:pick_iron", 1, wear, meta); };
  for (const auto& [first, second, repaired] : cases) {
    // The picks lie in slots 2 and 7, so they need not touch. Both carry metadata, but the
    // expected pick has none, and the comparison would fail if any were carried over.
    EXPECT_EQ(ann.craft({"", pick(first, "Gut 1"), "", "", "", "", pick(second, "Gut 1")}), pick(repaired));
    EXPECT_TRUE(ann->inventory.is_empty("craft"));
  }

  // Repair wants exactly two tools of the same kind and nothing else in the grid. Two equal items
  // that are not tools, such as dirt, don't count either. A refused grid must keep its first stack
  // with the wear it had.
  for (const std::vector<ItemStack>& grid : {std::vector<ItemStack>{pick(9), "zutools:pick_gold"},
                                             {pick(9), pick(9), pick(9)},
                                             {pick(9), pick(9), "default:dirt"},
                                             {"default:dirt", "default:dirt"}}) {
    EXPECT_EQ(ann.craft(grid), ItemStack());
    EXPECT_EQ(ann->inventory.get("craft", 1), grid[0]);
  }
}

TEST(Dough, TenFlourAtOnceMakeTenWithOneBucket) {
  TestWorld world;
  auto ann = world.join("ann");
  // The bulk rule applies at exactly ten flour. Nine and eleven fall back to a single dough, which
  // leaves 8 and 10 flour, while ten leaves none.
  for (const auto& [flour, dough] : {std::pair{9, 1}, {10, 10}, {11, 1}}) {
    EXPECT_EQ(ann.craft({{"farming:flour", flour}, "zubucket:water"}), ItemStack("farming:dough", dough));
    EXPECT_EQ(ann->inventory.count("craft", "farming:flour"), flour - dough);
    // One bucket of water is enough for one dough or for ten, and its slot then holds the empty
    // bucket.
    EXPECT_EQ(ann->inventory.get("craft", 2), "zubucket:bucket");
  }
}

TEST(Dough, TheBulkRuleLeavesOtherCraftsAlone) {
  TestWorld world;
  auto ann = world.join("ann");
  // This recipe is added to the running world because it needs flour and water too, with two cells
  // of each, so it would show a bulk rule that looks at nothing but the items.
  world.engine().recipes.shapeless("default:clay",
                                   {"farming:flour", "farming:flour", "zubucket:water", "zubucket:water"});
  EXPECT_EQ(ann.craft({"farming:flour 10", "farming:flour 10", "zubucket:water", "zubucket:water"}), "default:clay");
  // One flour goes from each stack of ten, so 20 - 2 = 18 remain.
  EXPECT_EQ(ann->inventory.count("craft", "farming:flour"), 18);
}

TEST(CraftPreview, ShowsWhatTheCraftGivesAndTakesNothing) {
  constexpr const char* kIron = "default:iron_ingot";
  const std::vector<ItemStack> kGrids[] = {
      {{"zuarmour:helmet_iron", 1, 50000}, {"zuarmour:helmet_iron", 1, 50000}},
      {kIron, kIron, kIron, kIron, "", kIron},
      {{"zutools:pick_iron", 1, 40000}, {"zutools:pick_iron", 1, 30000}},
      {"farming:flour 10", "zubucket:water"},
  };
  TestWorld world;
  auto ann = world.join("ann");
  // A reference, so that it shows later changes to the counters; the copy taken in the loop is
  // what they are compared with.
  Counters& crafted = world.default_().crafted["ann"];
  for (std::vector<ItemStack> grid : kGrids) {
    SCOPED_TRACE(PrintToString(grid));
    // The inventory list is compared slot by slot with the grid, so the grid needs all nine cells.
    grid.resize(9);
    const Counters before = crafted;
    ann->inventory.set_slots("craft", grid);
    world.step(1);
    EXPECT_THAT(ann->inventory.slots("craft"), ElementsAreArray(grid));
    EXPECT_EQ(crafted, before);

    // Read before crafting, since the craft changes the grid that the preview belongs to.
    const ItemStack shown = ann->inventory.get("craftpreview", 1);
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(ann.craft(grid), shown);
  }
}

TEST(Bowl, MovesWaterOneLevelAtATime) {
  constexpr const char *kEmpty = "default:bowl", *kFull = "default:bowl_with_water";
  constexpr const char *kSource = "default:liquid_water_source", *kFlowing = "default:liquid_water_flowing";
  struct State {
    const char *bowl, *node;
    int level = 0;
  };
  // Each pair is the bowl and node before and after one use. Scooping from flowing water at 7
  // leaves 6, and pouring onto 7 makes a source at 8. Red water that is scooped turns into
  // ordinary flowing water. Lava, a watermill and obsidian change neither the bowl nor the node,
  // while snow gives way to poured water.
  const std::pair<State, State> cases[] = {
      {{kEmpty, kSource}, {kFull, kFlowing, 0}},
      {{kEmpty, kFlowing, 7}, {kFull, kFlowing, 6}},
      {{kEmpty, "default:liquid_redwater_flowing", 15}, {kFull, kFlowing, 7}},
      {{kEmpty, "default:liquid_lava_source"}, {kEmpty, "default:liquid_lava_source"}},
      {{kEmpty, "ampforge:watermill"}, {kEmpty, "ampforge:watermill"}},
      {{kFull, kFlowing, 7}, {kEmpty, kSource, 8}},
      {{kFull, kSource}, {kEmpty, kFlowing, 1}},
      {{kFull, "default:snow"}, {kEmpty, kFlowing, 1}},
      {{kFull, "default:obsidian"}, {kFull, "default:obsidian"}},
  };
  constexpr NodePos kSpot{3, 0, 0};
  TestWorld world;
  auto ann = world.join("ann");
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(cat(before.bowl, " at ", before.node));
    world.set(kSpot, before.node, before.level);
    ann.place(before.bowl, kSpot);
    EXPECT_EQ(ann->wielded(), after.bowl);
    EXPECT_EQ(world.node(kSpot), after.node);
    EXPECT_EQ(world.map().get(kSpot).param2, after.level);
  }

  ann.wield(kFull);
  // With nothing pointed at, a full bowl is emptied all the same.
  PlayerActions(world.engine(), *ann).rightclick({});
  EXPECT_EQ(ann->wielded(), kEmpty);
}

TEST(Bowl, OfWaterSaturatesAHungryPlayerUpToTheFoodLevel) {
  const struct {
    double level, saturation, afterwards;
    // A bowl adds 1 to the saturation but never lifts it above the food level, so 9.5 at level 10
    // ends at 10 and not 10.5. At level 20 nothing is drunk and the bowl stays full. A bowl that
    // is drunk is gone, without an empty one in return.
    const char* left;
  } cases[] = {{20, 5, 5, "default:bowl_with_water"}, {10, 5, 6, ""}, {10, 9.5, 10, ""}};
  TestWorld world;
  auto ann = world.join("ann");
  Default& d = world.default_();
  for (const auto& [level, saturation, afterwards, left] : cases) {
    d.food_level["ann"] = level;
    d.food_saturation["ann"] = saturation;
    ann.wield("default:bowl_with_water");
    ann.use();
    EXPECT_EQ(d.food_level["ann"], level);
    EXPECT_EQ(d.food_saturation["ann"], afterwards);
    EXPECT_EQ(ann->wielded(), left);
  }
}

TEST(Foods, ThatHungerDoesNotKnowHealDirectly) {
  const struct {
    const char *food, *left;
    int healed;
  } cases[] = {{"default:milk", "", 1},
               {"default:apple_gold 2", "default:apple_gold", 1},
               {"default:bucket_cactus", "zubucket:bucket", 2}};
  TestWorld world;
  auto ann = world.join("ann");
  for (const auto& [food, left, healed] : cases) {
    // Set anew for each food, so that the points healed by one row don't add to the next.
    ann->set_hp(10);
    ann.wield(food);
    ann.use();
    EXPECT_EQ(ann->hp(), 10 + healed) << food;
    EXPECT_EQ(ann->wielded(), left);
  }
}

}  // namespace
}  // namespace hollowdeep
