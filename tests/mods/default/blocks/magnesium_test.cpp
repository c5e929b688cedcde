/*
 * Tests the search for stone that is well enclosed by other stone, and the single magnesium node
 * that digging a diamond ore leaves behind when the ore sat in stone.
 */
#include "mods/default/blocks/magnesium.h"

#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

TEST(Magnesium, TakesTheFirstStoneWithMoreThanTwentyAround) {
  TestWorld world;
  const Area area{{0, -5, 0}, {4, 3, 4}};
  // One node more on each side, because the count for a node at the edge reads its neighbours
  // outside the area.
  world.map().load(area.grown(1));
  // The top layer of the ground has only 18 around it.
  EXPECT_EQ(find_buried_stone(world.map(), area), (NodePos{0, -2, 0}));

  world.set({0, -2, 0}, "default:workbench");
  EXPECT_EQ(find_buried_stone(world.map(), area), (NodePos{0, -3, 0}));

  // Two stones on top raise the count of 18 to 20, which is not yet more than twenty. The third
  // makes it 21 below the middle one, first reached at z 2.
  world.fill({{4, 0, 3}, {5, 0, 3}}, "default:stone");
  EXPECT_EQ(find_buried_stone(world.map(), {{0, -1, 0}, {4, -1, 4}}), std::nullopt);
  world.set({3, 0, 3}, "default:stone");
  EXPECT_EQ(find_buried_stone(world.map(), {{0, -1, 0}, {4, -1, 4}}), (NodePos{4, -1, 2}));
}

TEST(Magnesium, IsLeftOnceWhenADiamondOreIsDugInStone) {
  TestWorld world;
  auto ann = world.join("ann");
  ann.wield("zutools:pick_iron");
  const Area reach{{-52, -20, -52}, {52, 30, 52}};
  world.map().load(reach);
  const auto magnesium_after_digging = [&](NodePos ore) {
    world.set(ore, "default:stone_with_diamond");
    ann.dig(ore);
    world.step();
    return world.map().find_in(reach, world.engine().items.nodes({"nether:magnesium"}));
  };

  // This ore hangs in the air with no stone around it, so nothing is left.
  EXPECT_THAT(magnesium_after_digging({0, 20, 0}), testing::IsEmpty());
  const std::vector<NodePos> found = magnesium_after_digging({0, -10, 0});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(world.map().get(found[0]).param2, 2);
}

}  // namespace
}  // namespace hollowdeep
