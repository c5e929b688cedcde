/*
 * Checks that wear is kept in a node's metadata and that a node is removed, with its contents
 * spilled, when none is left.
 */
#include "mods/breakdown/breakdown.h"

#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using breakdown::alter_efficiency;

constexpr NodePos kSpot{8, 0, 8};

TEST(Breakdown, AWornOutNodeSpillsItsFilledSlots) {
  TestWorld world;
  // Nodes set after the first step start at 100, so three times -30 leaves 10. The other test sets
  // its node without this step and counts from 0.
  world.step(1);
  world.set(kSpot, "default:sign_wall");
  EXPECT_TRUE(world.meta(kSpot).has("formspec")) << "its own construct action still runs";
  world.inventory(kSpot).set_slots("main", {"", "default:book 3", ""});

  for (int i = 0; i < 3; ++i) alter_efficiency(world.engine(), kSpot, -30);
  EXPECT_EQ(world.meta(kSpot).get_int("efficiency"), 10);
  alter_efficiency(world.engine(), kSpot, -10);
  EXPECT_EQ(world.node(kSpot), "air");
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("default:book 3"));
}

TEST(Breakdown, GeneratedAndEarlyNodesStartWithNone) {
  TestWorld world;
  world.set(kSpot, "default:cobble");
  alter_efficiency(world.engine(), kSpot, 5);
  EXPECT_EQ(world.meta(kSpot).get_int("efficiency"), 5);
  world.map().load(kSpot.below());
  // Starting from nothing, the first loss already removes the node.
  alter_efficiency(world.engine(), kSpot.below(), -1);
  EXPECT_EQ(world.node(kSpot.below()), "air");
}

}  // namespace
}  // namespace hollowdeep
