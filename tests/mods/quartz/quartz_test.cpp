/*
 * Has a player place pillars and cacti, then reads back the node and its param2. One test follows
 * the stack count through survival and creative placement; the other runs a table of surface,
 * sneaking and yaw, and compares the expected axis with the one top_axis derives from param2.
 */
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

TEST(Quartz, APillarLiesAlongAWallAndIsFreeInCreativeMode) {
  TestWorld world;
  auto ann = world.join("ann");
  ann.place("quartz:pillar 3", {2, -1, 0});
  ann.rightclick({2, 0, 0}, {1, 0, 0});
  EXPECT_LT(world.map().get({2, 0, 0}).param2, 4);
  EXPECT_GE(world.map().get({3, 0, 0}).param2, 4);
  EXPECT_EQ(ann.count("quartz:pillar"), 1);

  world.engine().settings.set("creative_mode", "true");
  ann.rightclick({2, 0, 0});
  EXPECT_EQ(world.node({2, 1, 0}), "quartz:pillar");
  EXPECT_EQ(ann.count("quartz:pillar"), 1);
}

// The axis along which the node's top points: 'x', 'y' or 'z'.
char top_axis(int facedir) {
  // Four successive param2 values share an axis, so 13 / 4 is 3 and gives 'x'; the remainder by 6
  // keeps larger values inside the array.
  constexpr char kAxes[] = {'y', 'z', 'z', 'x', 'x', 'y'};
  return kAxes[facedir / 4 % 6];
}

TEST(Quartz, APillarAndACactusLieOnAWallAndStandOnAFloorOrACeilingUnlessThePlacerSneaks) {
  constexpr NodePos kWall{-1, 0, 0}, kFloor{0, 1, 0}, kCeiling{0, -1, 0};
  const struct {
    NodePos face;
    bool sneak;
    double yaw;
    char axis;
  } kCases[] = {
      {kWall, false, 0, 'x'},  {kWall, true, 0, 'y'},     {kFloor, false, 0, 'y'},  {kFloor, true, 0, 'x'},
      {kFloor, true, 90, 'z'}, {kCeiling, false, 0, 'y'}, {kCeiling, true, 0, 'x'}, {kCeiling, true, 90, 'z'},
  };
  TestWorld world;
  auto ann = world.join("ann");
  int x = 4;
  for (const char* node : {"quartz:pillar", "default:cactus"}) {
    for (const auto& [face, sneak, yaw, axis] : kCases) {
      SCOPED_TRACE(testing::Message() << node << " on " << testing::PrintToString(face) << (sneak ? ", sneaking" : "")
                                      << ", yaw " << yaw);
      // Blocks stand three apart, from x = 7 on, so a node on one case's wall face does not touch
      // the previous case's block.
      const NodePos block{x += 3, 1, 0};
      world.set(block, "default:stone");
      ann->controls.sneak = sneak;
      ann.look(yaw);
      ann.place(node, block, face);
      EXPECT_EQ(world.node(block + face), node);
      EXPECT_EQ(top_axis(world.map().get(block + face).param2), axis);
    }
  }
}

}  // namespace
}  // namespace hollowdeep
