/*
 * Tests the growth of saplings at one fixed spot. plant() empties the space around it and lays
 * soil and sapling anew, so that one world can serve several cases in a row. Most cases then call
 * grow_sapling and look at its answer and at the trunk, which takes the sapling's place; one lets
 * the world's own time bring the tree instead.
 */
#include "mods/default/plants/sapling_growth.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

constexpr NodePos kSpot{8, 0, 8};

// The box is 13 by 21 by 13 nodes and starts at the sapling's height, so the soil below it is set
// separately.
void plant(TestWorld& world, std::string_view sapling, std::string_view soil = "default:dirt") {
  world.fill({kSpot - NodePos{6, 0, 6}, kSpot + NodePos{6, 20, 6}}, "air");
  world.set(kSpot.below(), soil);
  world.set(kSpot, sapling);
}

TEST(Saplings, EachGrowsIntoItsOwnTree) {
  TestWorld world;
  for (const auto& [sapling, trunk] : {std::pair{"default:sapling", "default:tree"},
                                       {"default:saplings_jungle", "default:jungletree"},
                                       {"default:yellow_tree_sapling", "default:trees_everyellow"},
                                       {"default:saplings_palm", "default:trees_tropical"},
                                       {"default:saplings_evergreen", "default:trees_evergreen"},
                                       {"default:saplings_purple", "default:trees_purple"}}) {
    plant(world, sapling);
    EXPECT_TRUE(grow_sapling(world.engine(), kSpot)) << sapling;
    EXPECT_EQ(world.node(kSpot), trunk);
  }
}

TEST(Saplings, GrowInTimeAroundWhatIsBuilt) {
  TestWorld world;
  plant(world, "default:sapling");
  // The cobble stands where a leaf would come; the mirrored node on the other side, checked last,
  // proves that.
  world.set(kSpot + NodePos{1, 4, 0}, "default:cobble");
  world.keep_active(Area::around(kSpot, 1));
  for (int minute = 0; minute < 60 && world.node(kSpot) == "default:sapling"; ++minute) world.step(60);

  EXPECT_EQ(world.node(kSpot), "default:tree");
  EXPECT_EQ(world.node(kSpot + NodePos{1, 4, 0}), "default:cobble");
  EXPECT_EQ(world.node(kSpot + NodePos{-1, 4, 0}), "default:leaves_common");
}

TEST(Saplings, NeedSoilRoomAndLight) {
  TestWorld world;
  plant(world, "default:sapling", "default:stone");
  EXPECT_FALSE(grow_sapling(world.engine(), kSpot));

  plant(world, "default:sapling");
  world.set(kSpot.above(3), "default:glass");
  EXPECT_FALSE(grow_sapling(world.engine(), kSpot));

  plant(world, "default:sapling");
  // 25 nodes wide against the 13 that plant() clears, so that daylight does not reach the sapling
  // from the sides.
  world.fill({kSpot + NodePos{-12, 10, -12}, kSpot + NodePos{12, 10, 12}}, "default:stone");
  EXPECT_FALSE(grow_sapling(world.engine(), kSpot));
}

}  // namespace
}  // namespace hollowdeep
