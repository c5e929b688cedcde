/*
 * Checks how a charge is shown as wear and how adding to it changes the stack. The charge itself
 * is kept as text in the stack's meta; the wear and the item's name follow from it.
 */
#include "mods/default/functions/charge.h"

#include "tests/support/test_world.h"

namespace hollowdeep::charge {
namespace {

TEST(Charge, WearMirrorsIt) {
  // The values fit 65536 minus the whole part of charge * 65535 / capacity: 120 of 240 gives 65536
  // - 32767 = 32769. For 1 of 100000 that would be 65536, too much for 16 bits, and 0 is expected.
  // The stack starts with wear 77, so a 0 must really be written.
  const struct {
    int charge, capacity, wear;
  } cases[] = {{240, 240, 1}, {120, 240, 32769}, {1, 240, 65263}, {0, 240, 0}, {1, 100000, 0}, {5, 0, 0}};
  for (const auto& [charge, capacity, wear] : cases) {
    ItemStack stack("test:cell", 1, 77);
    set_wear(stack, charge, capacity);
    EXPECT_EQ(stack.wear, wear) << charge << " of " << capacity;
  }
}

TEST(Charge, RenamesByTheHighestThresholdReachedAndStaysWithinCapacity) {
  Items items;
  ItemDef def;
  def.groups = {{"max_charge", 5}, {"max_speed", 7}};
  // The record's capacity of 100 wins over the group's 5. The thresholds are unsorted, and of the
  // two at 50 the first is used.
  def.extras.set(Record{.max_charge = 100, .cnames = {{50, "test:full"}, {10, "test:low"}, {50, "test:twin"}}});
  for (const char* id : {"test:cell", "test:low", "test:full"}) items.register_tool(id, def);
  EXPECT_EQ(get_item_field(items, "test:cell", kMaxSpeed), 7);
  EXPECT_FALSE(single_use(items, "test:cell"));

  ItemStack stack("test:cell", 1, 0, "letters");
  // Meta that is no number counts as 0, so the sum is 9, just under the first threshold.
  add_charge(items, stack, 9);
  EXPECT_EQ(stack.name, "test:cell");
  EXPECT_EQ(stack.meta, "9");
  add_charge(items, stack, 1);
  EXPECT_EQ(stack.name, "test:low");
  add_charge(items, stack, 1000);
  EXPECT_EQ(stack, ItemStack("test:full", 1, 1, "100"));
  // The charge stops at 0, and falling below the thresholds does not change the name back.
  add_charge(items, stack, -1000);
  EXPECT_EQ(stack, ItemStack("test:full", 1, 0, "0"));
}

}  // namespace
}  // namespace hollowdeep::charge
