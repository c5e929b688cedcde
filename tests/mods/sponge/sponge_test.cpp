#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

constexpr NodePos kSpot{8, -5, 8};

TEST(Sponge, KeepsItsCubeDryUntilItIsDug) {
  TestWorld world;
  auto ann = world.join("ann");
  world.fill(Area::around(kSpot, 2), "default:liquid_water_source");
  world.set(kSpot, "sponge:sponge");
  world.step(4);
  for (const NodePos pos : Area::around(kSpot, 1))
    EXPECT_EQ(world.node(pos), pos == kSpot ? "sponge:sponge" : "sponge:fake_air");
  // Two nodes up lies outside the cube, so the water stays.
  EXPECT_EQ(world.node(kSpot.above(2)), "default:liquid_water_source");

  ann.dig(kSpot);
  EXPECT_EQ(world.node(kSpot.above()), "air");
  world.step(4);
  EXPECT_THAT(world.node(kSpot), testing::HasSubstr("liquid_water"));
}

TEST(Sponge, OnlyTheIronOneTakesLava) {
  TestWorld world;
  world.join("ann");
  world.set(kSpot.above(), "default:liquid_lava_source");
  world.set(kSpot, "sponge:sponge");
  world.step(2);
  EXPECT_EQ(world.node(kSpot.above()), "default:liquid_lava_source");
  world.set(kSpot, "sponge:iron_sponge");
  world.step(2);
  EXPECT_EQ(world.node(kSpot.above()), "sponge:fake_air");
}

}  // namespace
}  // namespace hollowdeep
