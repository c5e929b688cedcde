/*
 * Checks crafting recipes for dyes and dyed wool, first through a player's craft grid and then by
 * searching the recipe list for what a few raw materials can lead to.
 */
#include "mods/zuwool/zuwool.h"

#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

TEST(Wool, IsDyedAndDyesMixInEitherOrder) {
  TestWorld world;
  auto ann = world.join("ann");

  EXPECT_EQ(ann.craft({"zuwool:white_wool", "zuwool:dark_green_dye"}), "zuwool:dark_green_wool");
  EXPECT_EQ(ann.craft({"zuwool:black_dye", "zuwool:white_dye"}), "zuwool:grey_dye 2");
  EXPECT_EQ(ann.craft({"zuwool:white_dye", "", "zuwool:dark_grey_dye"}), "zuwool:grey_dye 2");
  EXPECT_TRUE(ann.craft({"zuwool:pink_dye", "zuwool:teal_dye"}).empty());
  EXPECT_TRUE(ann.craft({"zuwool:red_wool", "zuwool:blue_dye"}).empty());
}

TEST(Wool, EveryDyeCanBeMixedFromFlowersAndCharcoal) {
  TestWorld world;
  NameSet owned{"default:charcoal", "flowers:white", "flowers:yellow", "flowers:blue",
                "flowers:red",      "flowers:tulip", "flowers:viola"};
  // Passes over the recipes repeat until one adds nothing: exchange returns the size before the
  // last pass, so 7 against 9 goes on and 9 against 9 stops. The first pass runs because 0 differs
  // from 7.
  for (std::size_t before = 0; std::exchange(before, owned.size()) != owned.size();) {
    for (const Recipe& recipe : world.engine().recipes.all())
      if (std::ranges::all_of(recipe.inputs, [&](const std::string& input) { return owned.contains(input); }))
        owned.insert(ItemStack(recipe.output).name);
  }
  for (const std::string_view colour : zuwool::colours) EXPECT_TRUE(owned.contains(zuwool::dye_id(colour))) << colour;
}

}  // namespace
}  // namespace hollowdeep
