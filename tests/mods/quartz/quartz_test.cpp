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

}  // namespace
}  // namespace hollowdeep
