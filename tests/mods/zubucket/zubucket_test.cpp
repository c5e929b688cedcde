/*
 * Pours and scoops liquids and gas with a player's bucket and checks both the map and the item
 * left in hand. A full bucket turns into zubucket:bucket when its content becomes a source node,
 * and clicking that source reverses the exchange. A refused pour or scoop has to leave the wielded
 * item unchanged.
 */
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

constexpr NodePos kSpot{8, 0, 8};

struct Bucket : testing::Test {
  TestWorld world;
  TestPlayer ann = world.join("ann");
};

TEST_F(Bucket, ScoopsBackWhatItPoured) {
  for (const char* bucket : {"zubucket:lava", "zubucket:red_water", "zubucket:co2"}) {
    ann.place(bucket, kSpot.below());
    EXPECT_EQ(ann->wielded(), "zubucket:bucket");
    EXPECT_TRUE(world.map().timer(kSpot));
    ann.rightclick(kSpot);
    EXPECT_EQ(ann->wielded(), bucket);
    EXPECT_EQ(world.node(kSpot), "air");
  }
}

TEST_F(Bucket, ScoopsNothingButSources) {
  for (const char* node : {"default:liquid_water_flowing", "default:cobweb", "default:stone"}) {
    world.set(kSpot, node);
    ann.place("zubucket:bucket", kSpot);
    EXPECT_EQ(ann->wielded(), "zubucket:bucket");
    EXPECT_EQ(world.node(kSpot), node);
  }
}

TEST_F(Bucket, NowAndThenTurnsUpIgnisWater) {
  int ignis = 0;
  ann.wield("zubucket:water");
  for (int i = 0; i < 1000; ++i) {
    ann.rightclick(kSpot.below());
    ann.rightclick(kSpot);
    ignis += ann.count("zubucket:ignis_water");
  }
  // Fifty in a thousand is one scoop in twenty. If the scoops are independent, the standard
  // deviation is about 7, so a tolerance of 25 seldom fails by chance.
  EXPECT_NEAR(ignis, 50, 25);
  EXPECT_EQ(world.engine().recipes.cook("zubucket:ignis_water").output, "zubucket:co2");
}

TEST_F(Bucket, PoursInFrontOfASourceButIntoAFlowOrGas) {
  // Water's source is kept and the lava goes above it, while the gas gives way at the clicked node
  // although it is a source too.
  const std::pair<const char*, NodePos> cases[] = {{"default:liquid_water_source", kSpot.above()},
                                                   {"default:liquid_water_flowing", kSpot},
                                                   {"zubucket:CO2_source", kSpot}};
  for (const auto& [pointed, target] : cases) {
    world.set(kSpot, pointed);
    ann.place("zubucket:lava", kSpot);
    EXPECT_EQ(world.node(target), "default:liquid_lava_source") << pointed;
  }
}

TEST_F(Bucket, StaysFullWhereItMayNotPour) {
  world.set(kSpot, "default:torch");
  world.set({0, 0, 8}, "zubeds:red_top");
  world.map().set({20, 0, 3}, "ghosts:reincarnator");
  for (const NodePos pointed : {kSpot.below(), {0, 0, 8}, {20, -1, 0}}) {
    ann.place("zubucket:lava", pointed);
    EXPECT_EQ(ann->wielded(), "zubucket:lava") << format_pos(pointed);
  }
}

TEST_F(Bucket, GasSpreadsAndClearsWithItsSource) {
  ann.place("zubucket:co2", kSpot.below());
  world.step(30);
  // The source is at x 8, so the gas has come seven nodes. Once it is scooped up, even the node
  // next to it has to clear.
  EXPECT_EQ(world.node({1, 0, 8}), "zubucket:CO2_flowing");

  ann.rightclick(kSpot);
  world.step(60);
  EXPECT_EQ(world.node({7, 0, 8}), "air");
}

}  // namespace
}  // namespace hollowdeep
