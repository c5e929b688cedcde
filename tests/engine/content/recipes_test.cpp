/*
 * Registers shaped, shapeless, cooking and fuel recipes and looks them up with small grids given
 * as a flat list plus a width. Recipes refer to items by name, group or alias through the
 * registry, and those are resolved at look-up, so items may be registered after the recipes that
 * use them.
 */
#include "engine/content/recipes.h"

#include <gmock/gmock.h>

#include "engine/content/items.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;

struct RecipesTest : testing::Test {
  void item(std::string_view name, Groups groups) {
    ItemDef def;
    def.groups = std::move(groups);
    items.register_craftitem(name, def);
  }
  std::string craft(const std::vector<ItemStack>& grid, int width = 3) {
    return recipes.craft(grid, width).output.to_string();
  }

  Items items;
  Recipes recipes{items};
};

TEST_F(RecipesTest, AShapeFitsAnywhereButIsNeverMirroredOrWrapped) {
  // The empty row does not count and short rows are padded, so the shape is two by two.
  recipes.shaped("hoe", {{"", "", ""}, {"a", "a"}, {"", "b"}});
  EXPECT_EQ(craft({"a", "a", "", "", "b", ""}), "hoe");
  EXPECT_EQ(craft({"", "", "", "", "a 5", "a", "", "", "b"}), "hoe");
  EXPECT_EQ(craft({"a", "a", "", "b"}, 2), "hoe");
  // In a grid three wide, the same list as above puts "b" under the left "a", which is the mirror
  // image.
  EXPECT_EQ(craft({"a", "a", "", "b", "", ""}), "");
  // Here the two "a" are neighbours in the list but lie on different rows.
  EXPECT_EQ(craft({"", "", "a", "a", "", "", "b"}), "");
  EXPECT_EQ(craft({"a", "a", "", "", "b", "", "a"}), "");
  EXPECT_EQ(craft({"", "", ""}), "");
}

TEST_F(RecipesTest, AShapelessRecipeNeedsATrueAssignment) {
  item("red", {{"dye", 1}});
  item("blue", {{"dye", 1}});
  // Giving the first red item to "group:dye" would leave a blue one for "red", so the match has to
  // try other pairings.
  recipes.shapeless("mix", {"group:dye", "red"});
  EXPECT_EQ(craft({"red", "", "blue"}), "mix");
  EXPECT_EQ(craft({"blue", "red"}), "mix");
  EXPECT_EQ(craft({"red", "red"}), "mix");
  EXPECT_EQ(craft({"blue", "blue"}), "");
}

TEST_F(RecipesTest, TheNarrowerRecipeWinsAndThenTheEarlier) {
  item("oak", {{"wood", 1}});
  item("pine", {{"wood", 1}});
  recipes.shaped("any", {{"group:wood", "nail"}});
  recipes.shapeless("first", {"nail", "pine"});
  recipes.shaped("second", {{"pine", "nail"}});
  EXPECT_EQ(craft({"oak", "nail"}), "any");
  // All three recipes match. "any" came first but accepts a whole group, so it loses to the two
  // that name their items; of those, the earlier wins.
  EXPECT_EQ(craft({"pine", "nail"}), "first");
}

TEST_F(RecipesTest, LookUpsFollowLaterItemsAliasesAndRecipes) {
  recipes.shaped("old_stick 4", {{"group:wood"}});
  EXPECT_EQ(craft({"oak"}), "");
  item("oak", {{"wood", 1}});
  items.add_alias("old_stick", "stick");
  EXPECT_EQ(craft({"oak"}), "stick 4");

  recipes.cooking("stick", "old_stick");
  // Both outputs are found under the resolved name, though they were written with the alias.
  EXPECT_THAT(recipes.making("stick"), ElementsAre(&recipes.all()[0], &recipes.all()[1]));
  EXPECT_EQ(recipes.cook("stick").seconds, 3);
}

TEST_F(RecipesTest, EachReplacementServesOneCell) {
  recipes.shapeless("cake", {"milk", "milk", "milk"}, {{"milk", "pail"}, {"milk", "pail"}});
  // Two replacements serve three cells. The first pail takes the emptied cell, the second is
  // displaced because a milk is still in its cell, and the third cell is left empty.
  const std::vector<ItemStack> grid{"milk", "milk 2", "milk"};
  const CraftResult result = recipes.craft(grid, 3);
  EXPECT_THAT(result.remaining, ElementsAre(ItemStack("pail"), ItemStack("milk"), ItemStack()));
  EXPECT_THAT(result.displaced, ElementsAre(ItemStack("pail")));
}

TEST_F(RecipesTest, CraftingCookingAndBurningAreApart) {
  recipes.cooking("coal", "log", 5);
  recipes.fuel("log", 30);
  EXPECT_EQ(craft({"log"}), "");
  EXPECT_EQ(recipes.cook("log 2").output, ItemStack("coal"));
  EXPECT_EQ(recipes.burn("log").seconds, 30);

  const CraftResult none = recipes.burn("coal 2");
  EXPECT_FALSE(none);
  // When nothing matches, the input comes back whole.
  EXPECT_THAT(none.remaining, ElementsAre(ItemStack("coal 2")));
}

}  // namespace
}  // namespace hollowdeep
