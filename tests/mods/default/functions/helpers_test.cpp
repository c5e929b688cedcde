/*
 * Checks the small helpers for facings, random numbers and ground height with worked values. The
 * first two need no world. The surface search is run again and again on one column, to which nodes
 * are added step by step, so the order of the steps matters.
 */
#include "mods/default/functions/numbers.h"
#include "mods/default/functions/positions.h"
#include "mods/default/functions/surface.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

TEST(Positions, OnlyHorizontalFacingsAreReversed) {
  EXPECT_EQ(get_anti_facedir_node({5, 5, 5}, 1), (NodePos{4, 5, 5}));
  // Facing 4 points up and stays up when the reverse is asked for. An unknown facing adds nothing,
  // so 6 gives back the position itself.
  EXPECT_EQ(get_anti_facedir_node({5, 5, 5}, 4), (NodePos{5, 6, 5}));
  EXPECT_EQ(get_facedir_node({5, 5, 5}, 6), (NodePos{5, 5, 5}));
  EXPECT_EQ(get_wallmounted_dir(-1), NodePos{});
}

TEST(Trirandom, WholeBoundsGiveHalfSteps) {
  Random random(1);
  std::map<double, int> seen;
  for (int draw = 0; draw < 9000; ++draw) ++seen[trirandom(random, 1, 3)];
  // The values fit the mean of two whole draws from 1 to 3. Nine pairs give the five results 1,
  // 1.5, 2, 2.5 and 3 with weights 1, 2, 3, 2, 1, so 9000 draws yield about 1000 ones and 3000
  // twos.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_NEAR(seen[1], 1000, 150);
  EXPECT_NEAR(seen[2], 3000, 200);
  EXPECT_NEAR(trirandom(random, 0.85, 1.15), 1, 0.15);
}

// The search is made before the nodes that it meets, as a unit's is before the units that load after it.
TEST(Surface, ForcedSearchPassesTreesButNotGlassOrDeepCobble) {
  TestWorld world;
  world.map().load(Area::around({}, 20));
  const ForcedSurface forced(world.engine().items);
  const auto ground = [&] { return forced(world.map(), {0, 10, 0}, 5, 15).y; };
  EXPECT_EQ(ground(), -1);

  NodeDef slab;
  slab.drawtype = Drawtype::nodebox;
  world.engine().items.register_node("test:leaves", {});
  world.engine().items.register_node("test:cobble_slab", slab);
  world.engine().items.register_node("test:glass", slab);
  world.fill({{0, 2, 0}, {0, 6, 0}}, "test:leaves");
  EXPECT_EQ(get_surface(world.map(), {0, 10, 0}, 5, 15), 6);
  // Two nodes up and down from 10 there is only air, and the starting height comes back.
  EXPECT_EQ(get_surface(world.map(), {0, 10, 0}, 2, 2), 10);
  EXPECT_EQ(ground(), -1);
  world.set({0, 5, 0}, "test:cobble_slab");
  EXPECT_EQ(ground(), -1);
  // A single slab at 5 was passed. With a second one under it the search stops at the lower, at 4.
  world.set({0, 4, 0}, "test:cobble_slab");
  EXPECT_EQ(ground(), 4);
  world.set({0, 6, 0}, "test:glass");
  EXPECT_EQ(ground(), 6);
}

}  // namespace
}  // namespace hollowdeep
