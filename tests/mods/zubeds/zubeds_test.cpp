/*
 * Places, digs and sleeps in beds through a simulated player, then checks the nodes, the drops and
 * the sleep records. A bed is one item that becomes two nodes: the bottom goes above the clicked
 * floor node and the top one node further along the player's look. The tests share their world's
 * default_() state, where beds and in_bed are kept by player name.
 */
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;

struct Bed : testing::Test {
  TestWorld world;
  TestPlayer ann = world.join("ann");
};

TEST_F(Bed, LiesAlongTheLookAndIsDugWholeAtOnceFromEitherEnd) {
  const NodePos bottom{8, 0, 0};
  const struct {
    double yaw;
    NodePos top;
    int param2;
  } cases[] = {{10, {9, 0, 0}, 0}, {90, {8, 0, 1}, 3}, {180, {7, 0, 0}, 2}, {270, {8, 0, -1}, 1}};

  for (const auto& [yaw, top, param2] : cases) {
    for (const NodePos dug : {bottom, top}) {
      ann.look(yaw, -80);
      ann.place("zubeds:red", bottom.below());
      EXPECT_EQ(world.node(bottom), "zubeds:red_bottom");
      EXPECT_EQ(world.map().get(top), world.engine().items.node("zubeds:red_top", param2));
      EXPECT_EQ(ann.count("zubeds:red"), 0);

      ann.dig(dug);
      EXPECT_EQ(world.node(bottom), "air");
      EXPECT_EQ(world.node(top), "air");
    }
  }
  // Four directions by two ways of digging make eight beds. The bottom is the same node throughout
  // yet is listed once, so a repeated position adds no second entry and digging does not remove
  // it.
  EXPECT_EQ(world.dropped_items(), std::vector<std::string>(8, "zubeds:red"));
  EXPECT_THAT(world.default_().beds["ann"], ElementsAre(bottom));
}

TEST_F(Bed, NeedsRoomForBothHalvesAndNoReincarnator) {
  world.set({3, 0, 0}, "default:cobble");
  world.map().set({20, 0, 3}, "ghosts:reincarnator");
  // At x 2 the top would land on the cobble at x 3, at x 3 the cobble blocks the bottom, and at x
  // 20 the reincarnator is three nodes away.
  for (const int x : {2, 3, 20}) {
    ann.place("zubeds:red", {x, -1, 0});
    EXPECT_EQ(ann.count("zubeds:red"), 1) << x;
  }
  EXPECT_EQ(world.node({3, 0, 0}), "default:cobble");
  EXPECT_EQ(world.node({4, 0, 0}), "air");
}

TEST_F(Bed, ALoneHalfLeavesItsNeighbourAlone) {
  world.set({2, 0, 0}, "beds:bed_bottom_dark_green");
  world.set({3, 0, 0}, "zubeds:blue_bottom");
  // This bottom has no top. Where the top would be stands another bed's bottom, which has to
  // survive.
  ann.dig({2, 0, 0});
  world.step();
  EXPECT_EQ(world.node({3, 0, 0}), "zubeds:red_bottom");
}

TEST_F(Bed, IsForTheNightWhichItSkips) {
  ann.place("zubeds:red 2", {2, -1, 0});
  ann.take_chat();
  world.engine().clock.set_time_of_day(0.5);
  ann.rightclick({3, 0, 0});
  EXPECT_THAT(ann.take_chat(), ElementsAre("You can only sleep at night"));
  EXPECT_EQ(ann.count("zubeds:red"), 1);

  world.engine().clock.set_time_of_day(0.9);
  ann.rightclick({3, 0, 0});
  EXPECT_EQ(ann->pos(), (Vec3{3, 0.25, 0}));
  world.step(5);
  EXPECT_NEAR(world.engine().clock.time_of_day(), 0.23, 0.01);
}

TEST_F(Bed, LeavingGetsAPlayerUp) {
  world.set({2, 0, 0}, "zubeds:red_top");
  world.engine().clock.set_time_of_day(0.805);
  ann.rightclick({2, 0, 0});
  EXPECT_TRUE(world.default_().in_bed.has("ann"));
  ann.leave();
  EXPECT_FALSE(world.default_().in_bed.has("ann"));
}

}  // namespace
}  // namespace hollowdeep
