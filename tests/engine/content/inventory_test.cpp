/*
 * Covers item stacks as text and as values, then an inventory list of three slots that is filled,
 * emptied, restored and written out of range. The inventory resolves aliases and stack limits
 * through the registry it was built on, so the fixture sets up both. Results are compared as item
 * strings, with an empty slot written as an empty string.
 */
#include "engine/content/inventory.h"

#include <gmock/gmock.h>

#include "engine/content/items.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ItemStack, ReadsItemStringsAndWritesThemBack) {
  // A count of zero or less gives the empty stack, one too large is cut to the limit, and one that
  // is not a number counts as 1.
  const std::pair<const char*, ItemStack> cases[] = {
      {"t:a", {"t:a", 1}},
      {"  t:a   5 ", {"t:a", 5}},
      {"t:a 0", {}},
      {"t:a -3", {}},
      {"t:a 1e30 1e30", {"t:a", kMaxCount, kMaxWear}},
      {"t:a nan", {"t:a", 1}},
      {"t:a 1 2 plain", {"t:a", 1, 2, "plain"}},
      {R"(t:a 1 0 " say \"hi\"\n\\")", {"t:a", 1, 0, " say \"hi\"\n\\"}},
      {"", {}},
  };
  for (const auto& [text, stack] : cases) {
    EXPECT_EQ(ItemStack(text), stack) << text;
    EXPECT_EQ(ItemStack(stack.to_string()), stack) << text;
  }
}

TEST(ItemStack, WhatRunsOutOrWearsOutIsTheEmptyStack) {
  ItemStack stack("t:a", 2, 0, "note");
  EXPECT_EQ(stack.take(-1), ItemStack());
  EXPECT_EQ(stack.take(5), ItemStack("t:a", 2, 0, "note"));
  EXPECT_EQ(stack, ItemStack());

  ItemStack tool("t:pick", 1, 10);
  // Wear stops at 0, so the next call lands exactly on kMaxWear; at -40 it would fall short. Only
  // going past the maximum breaks the tool.
  tool.add_wear(-50);
  tool.add_wear(kMaxWear);
  EXPECT_EQ(tool.wear, kMaxWear);
  tool.add_wear(1);
  EXPECT_EQ(tool, ItemStack());
}

struct InventoryTest : testing::Test {
  InventoryTest() {
    items.register_tool("t:pick", {});
    items.add_alias("old", "t:a");
    inventory.set_size("main", 3);
  }

  std::vector<std::string> contents() const {
    std::vector<std::string> texts;
    for (const ItemStack& stack : inventory.slots("main")) texts.push_back(stack.to_string());
    return texts;
  }

  // Declared before the inventory, which is built on it.
  Items items;
  Inventory inventory{items};
};

TEST_F(InventoryTest, AddTopsUpLikeStacksBeforeFillingEmptySlots) {
  inventory.set_slots("main", {"", "t:a 1 0 marked", "old 90"});
  // The last slot has room for 9 and the empty one for 99, which makes 108. The marked stack takes
  // none, since its metadata differs.
  EXPECT_TRUE(inventory.has_room("main", "old 108"));
  EXPECT_FALSE(inventory.has_room("main", "old 109"));
  EXPECT_EQ(inventory.add("main", "old 10"), ItemStack());
  EXPECT_THAT(contents(), ElementsAre("t:a", "t:a 1 0 marked", "t:a 99"));
  EXPECT_EQ(inventory.add("main", "t:a 100"), ItemStack("t:a 2"));
}

TEST_F(InventoryTest, ToolsTakeASlotEachAndAnOverfullSlotLosesNothing) {
  inventory.set("main", 1, "t:pick 2");
  // Each empty slot takes one pick and the third comes back; the overfull slot keeps its two.
  EXPECT_EQ(inventory.add("main", "t:pick 3"), ItemStack("t:pick"));
  EXPECT_THAT(contents(), ElementsAre("t:pick 2", "t:pick", "t:pick"));
}

TEST_F(InventoryTest, PuttingBackNeverCoversAStack) {
  inventory.set_slots("main", {"t:b 5", "", "t:a 90"});
  // Stacks go to their own slots first, and only then are the leftovers placed. So "old 2" gets
  // slot 2 before "t:c" can, and the 20 that did not fit in slot 3 top it up to 22.
  EXPECT_THAT(inventory.put_back("main", {"t:c", "old 2", "t:a 20", "t:d"}), ElementsAre("t:c", "t:d"));
  EXPECT_THAT(contents(), ElementsAre("t:b 5", "t:a 22", "t:a 90"));

  inventory.set_slots("main", {"t:a 98", "", "t:b"});
  // With true the list grows instead of handing stacks back: of 250, one tops up slot 1 and the
  // other 249 become 99, 99 and 51 in new slots.
  EXPECT_THAT(inventory.put_back("main", {"", "t:pick 1 7", "t:a 250"}, true), IsEmpty());
  EXPECT_THAT(contents(), ElementsAre("t:a 99", "t:pick 1 7", "t:b", "t:a 99", "t:a 99", "t:a 51"));
}

TEST_F(InventoryTest, RemovalStartsAtTheLastSlotAndGoesByIdAlone) {
  inventory.set_slots("main", {"t:a 5 0 marked", "t:b", "t:a 2"});
  EXPECT_TRUE(inventory.contains("main", "old 7"));
  // Two come from the last slot and one from the marked stack, yet the result carries no metadata.
  EXPECT_EQ(inventory.remove("main", "old 3"), ItemStack("t:a 3"));
  EXPECT_THAT(contents(), ElementsAre("t:a 4 0 marked", "t:b", ""));
  EXPECT_EQ(inventory.remove("main", "t:b 9"), ItemStack("t:b"));
}

TEST_F(InventoryTest, RestoredSlotsKeepToTheirItemsLimit) {
  // Restoring cuts a stack only to the limit of a registered item, so "t:a" has to be registered
  // here; the unknown item keeps 65535.
  items.register_craftitem("t:a", {});
  inventory.restore_slots("main", {"old 500 0 marked", "t:pick 3 7", "gone:thing 70000"});
  EXPECT_THAT(contents(), ElementsAre("t:a 99 0 marked", "t:pick 1 7", "gone:thing 65535"));
  inventory.restore_slots("main", {"t:a 42"});
  EXPECT_THAT(contents(), ElementsAre("t:a 42", "", ""));
}

TEST_F(InventoryTest, SlotsThatAreNotThereTakeNoWrites) {
  // Slots count from 1 to 3.
  for (const int slot : {-1, 0, 4}) {
    inventory.set("main", slot, "t:a");
    EXPECT_EQ(inventory.get("main", slot), ItemStack());
  }
  EXPECT_TRUE(inventory.is_empty("main"));
  EXPECT_EQ(inventory.add("none", "t:a"), ItemStack("t:a"));
  EXPECT_FALSE(inventory.has_list("none"));
  inventory.set_slots("main", {"t:a", "t:b", "t:c", "t:d"});
  EXPECT_EQ(inventory.size("main"), 3);
}

}  // namespace
}  // namespace hollowdeep
