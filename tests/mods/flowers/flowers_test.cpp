/*
 * Checks that moonflowers open and close with the time of day, and that newly generated land has
 * flowers standing on grass. The first test sets the clock and runs a minute on a flat world, the
 * second generates land from a single biome.
 */
#include "engine/mapgen/mapgen.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

TEST(Moonflower, OpensAtNightUnderTheOpenSky) {
  TestWorld world({.settings = {{"step_ms", "1000"}}});
  world.join("ann");
  world.set({4, 0, 0}, "moonflower:moonflower_closed");
  world.set({8, 0, 0}, "moonflower:moonflower_closed");
  // A roof three nodes up is the one difference between the two flowers, and it keeps this one
  // shut at night.
  world.set({8, 3, 0}, "default:cobble");

  world.engine().clock.set_time_of_day(0.71);
  world.step(60);
  EXPECT_EQ(world.node({4, 0, 0}), "moonflower:moonflower_open");
  EXPECT_EQ(world.node({8, 0, 0}), "moonflower:moonflower_closed");

  world.engine().clock.set_time_of_day(0.2);
  world.step(60);
  EXPECT_EQ(world.node({4, 0, 0}), "moonflower:moonflower_closed");
}

// Runs before the world starts, so land is generated with grass on top everywhere.
void make_all_meadow(Game& game) {
  Mapgen& mapgen = game.engine.mapgen;
  mapgen.clear_decorations();
  mapgen.clear_biomes();
  mapgen.register_biome({.name = "meadow", .top = {"default:dirt_with_grass", 1}});
}

TEST(Flowers, NewLandGetsThemOnGrassOnly) {
  TestWorld world({.flat = false, .before_start = make_all_meadow});
  const Area land{{48, 0, 48}, {287, 40, 287}};
  world.map().load(land);

  for (const char* kind : {"group:flora", "moonflower:moonflower_closed"}) {
    const std::vector<NodePos> found = world.map().find_in(land, world.engine().items.nodes({kind}));
    // Checked first, because with nothing found the loop below would pass without testing
    // anything.
    EXPECT_FALSE(found.empty()) << kind;
    for (const NodePos pos : found) EXPECT_EQ(world.node(pos.below()), "default:dirt_with_grass");
  }
}

}  // namespace
}  // namespace hollowdeep
