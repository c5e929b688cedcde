/*
 * Starts the whole game in a test world and checks that its registrations fit together: no recipe
 * error is logged, recipes and drops name known items, and nodes with a dig rating can be dug
 * without a tool. The last two tests gather failing names in a set, so one run shows them
 * together.
 */
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(WholeGame, TheRecipeCheckerHasNothingToReport) {
  TestWorld world;
  world.step(3);
  EXPECT_THAT(world.log_lines(), Each(Not(HasSubstr("[RECIPE ERROR]"))));
}

TEST(WholeGame, EveryRecipeAndEveryDropYieldsARealItem) {
  TestWorld world;
  const Items& items = world.engine().items;
  NameSet unknown;
  const auto check = [&](const ItemStack& stack) {
    // An empty stack names no item, so it passes; an unknown name is kept once, however many
    // recipes or drops use it.
    if (!stack.empty() && !items.find(stack.name)) unknown.insert(stack.name);
  };
  for (const Recipe& recipe : world.engine().recipes.all()) {
    check(recipe.output);
    for (const Replacement& replacement : recipe.replacements) check(replacement.left);
  }
  for (const NodeDef* node : items.all_nodes())
    for (const DropList::Entry& entry : node->drop.value_or("").entries)
      for (const std::string& item : entry.items) check(item);
  EXPECT_THAT(unknown, IsEmpty());
}

TEST(WholeGame, EveryNodeWithADigRatingCanBeDugByHand) {
  TestWorld world;
  const Items& items = world.engine().items;
  NameSet unrated;
  for (const NodeDef* node : items.all_nodes())
    for (const char* group : {"cracky", "crumbly", "choppy", "cutty", "diggy"})
      if (node->groups[group] > 0 && node->diggable && !items.dig_time(*node, "")) unrated.insert(node->name);
  EXPECT_THAT(unrated, IsEmpty()) << "these were registered after the tool set";
}

}  // namespace
}  // namespace hollowdeep
