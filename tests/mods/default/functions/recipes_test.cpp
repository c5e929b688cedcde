/*
 * Registers recipes with mistakes in them before the world starts and reads the checker's
 * complaints from the log, then checks the transposing helper on bare Items and Recipes without a
 * world. The fixture recipes and the expected lines belong together: a change in the one shifts
 * the other.
 */
#include "mods/default/functions/transposed_recipes.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

void add_faulty_recipes(Game& game) {
  Engine& engine = game.engine;
  engine.actions.register_alias("test:rock", "default:stone");
  // An alias of an alias. It is followed for one step only, so the pebble is reported as
  // test:rock, while test:rock itself leads to stone and passes.
  engine.actions.register_alias("test:pebble", "test:rock");
  // Quotes, leading colon and count are stripped before the output is looked up. The empty cell is
  // no mistake. No item is in both groups, so the pair is reported although group:stone alone is
  // known.
  engine.recipes.shaped("\":test:out\" 2", {{"test:rock", "", "test:pebble"}, {"group:stone", "group:stone,none"}});
  engine.recipes.cooking("default:stone", "test:raw");
  // Fuel is not checked, so no line is expected for it.
  engine.recipes.fuel("test:unchecked", 1);
  // Registers the transpose too, which is why its unknown input is reported twice.
  register_craft(engine.recipes, "default:stone", {{"test:twice", "default:stone"}});
}

std::vector<std::string> reports(const std::string& platform) {
  TestWorld world({.platform = platform, .before_start = add_faulty_recipes});
  std::vector<std::string> lines = world.log_lines();
  // Keeps only lines about the items made up here, so other log output cannot disturb the
  // comparison.
  std::erase_if(lines, [](const std::string& line) { return !contains(line, "test:"); });
  return lines;
}

TEST(RecipeChecker, ReportsUnknownItemsOfLaterRecipesExceptOnAndroid) {
  EXPECT_THAT(reports("Linux"), ElementsAre("[RECIPE ERROR] test:out in recipe for test:out",
                                            "[RECIPE ERROR] test:rock in recipe for test:out",
                                            "[RECIPE ERROR] group:stone,none in recipe for test:out",
                                            "[RECIPE ERROR] test:raw in recipe for default:stone",
                                            "[RECIPE ERROR] test:twice in recipe for default:stone",
                                            "[RECIPE ERROR] test:twice in recipe for default:stone"));
  EXPECT_THAT(reports("Android"), IsEmpty());
}

TEST(RegisterCraft, AlsoRegistersTheTranspose) {
  Items items;
  Recipes recipes(items);
  register_craft(recipes, "out", {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});

  ASSERT_EQ(recipes.all().size(), 2u);
  EXPECT_THAT(recipes.all()[0].inputs, ElementsAre("a", "b", "c", "d", "e", "f", "g", "h", "i"));
  // Inputs are stored row by row, so the transpose reads the first grid column by column: a, d, g
  // first.
  EXPECT_THAT(recipes.all()[1].inputs, ElementsAre("a", "d", "g", "b", "e", "h", "c", "f", "i"));
}

}  // namespace
}  // namespace hollowdeep
