/*
 * Checks that panels connect to what stands beside them by changing their node name and param2.
 * Neighbours are placed, dug or swapped around a panel, and the result is read either as a name
 * or, through sides_reached(), as the geometry the node really has. A panel changes at most once
 * in a step, so tests that need several changes step the world between them.
 */
#include "mods/default/constants.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

constexpr NodePos kSpot{8, 0, 8};

// Lets the panel at kSpot take notice, as a placement beside it would.
void refresh(TestWorld& world) { world.map().def(kSpot).after_destruct(kSpot, world.map().get(kSpot)); }

// The sides, as bits, that the node's boxes touch once they are turned by its facing.
int sides_reached(const Map& map, NodePos pos) {
  int sides = 0;
  for (const Box& box : map.def(pos).node_box.fixed) {
    for (Vec3 corner : {box.min, box.max}) {
      // One quarter turn takes (x, z) to (z, -x), so a corner at (0.5, 0.1) moves to (0.1, -0.5)
      // and now touches the -z side. Turning merely swaps and negates the values, so the exact
      // comparison with 0.5 below holds.
      for (int turn = 0; turn < map.get(pos).param2; ++turn) corner = {corner.z, 0, -corner.x};
      for (int side = 0; side < 4; ++side)
        if (dot(corner, directions[side]) == 0.5) sides |= 1 << side;
    }
  }
  return sides;
}

TEST(Panels, ReachExactlyTheSolidNeighbours) {
  TestWorld world;
  constexpr const char* kSolid[] = {"default:stone", "sponge:fake_air", "zupanes:glass_0", "default:sapling"};
  constexpr const char* kOpen[] = {"default:liquid_water_flowing", "air", "default:hot_air", "gone:node"};

  for (int sides = 0; sides < 16; ++sides) {
    world.set(kSpot, "zupanes:wooden_2");
    world.step();
    // Bit n of sides picks the solid or the open node for side n. With sides 5, sides 0 and 2 get
    // stone and a glass panel, and sides 1 and 3 get air and gone:node.
    for (int side = 0; side < 4; ++side)
      world.map().swap(kSpot + directions[side], (sides & 1 << side ? kSolid : kOpen)[side]);
    refresh(world);
    EXPECT_EQ(sides_reached(world.map(), kSpot), sides);
  }
}

TEST(Panels, JoinAcrossMaterialsAndPartWhenOneIsDug) {
  TestWorld world;
  auto ann = world.join("ann");
  int x = 7;
  for (const char* panel : {"zupanes:glass_0", "zupanes:wooden_0", "zupanes:mossy_cobble_0"}) {
    ann.place(panel, {x++, -1, 8});
    world.step();
  }
  EXPECT_EQ(world.node({7, 0, 8}), "zupanes:glass_1");
  EXPECT_EQ(world.node(kSpot), "zupanes:wooden_7");
  EXPECT_EQ(world.node({9, 0, 8}), "zupanes:mossy_cobble_1");

  ann.dig(kSpot);
  EXPECT_EQ(world.map().get({7, 0, 8}), world.engine().items.node("zupanes:glass_0", 2));
  EXPECT_EQ(world.node({9, 0, 8}), "zupanes:mossy_cobble_0");
  // The panel was wooden_7 when dug but drops as wooden_0, the form that is crafted and placed.
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("zupanes:wooden_0"));
}

TEST(Panels, AreCraftedSixAtATime) {
  TestWorld world;
  auto ann = world.join("ann");
  EXPECT_EQ(ann.craft(std::vector<ItemStack>(6, "default:stick")), "zupanes:wooden_0 6");
  EXPECT_EQ(ann.craft(std::vector<ItemStack>(6, "default:glass")), "zupanes:glass_0 6");
}

TEST(Panels, ChangeOnceInAStepAndAreNotFrozenByAStop) {
  TestWorld world({.on_disk = true});
  auto ann = world.join("ann");
  world.set(kSpot, "zupanes:iron_0");
  ann.place("default:cobble", {7, -1, 8});
  ann.place("default:cobble", {9, -1, 8});
  // Both cobbles came in the same step, so the panel has taken in just the first.
  EXPECT_EQ(world.node(kSpot), "zupanes:iron_1");

  world.restart();
  // No step has run since the restart, yet the panel has to change. A mark that it had already
  // changed must therefore not outlive the stop.
  world.join("ann").place("default:cobble", {8, -1, 7});
  EXPECT_EQ(world.node(kSpot), "zupanes:iron_5");
}

}  // namespace
}  // namespace hollowdeep
