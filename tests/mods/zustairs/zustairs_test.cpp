/*
 * Places stairs and slabs by look direction, sneaking and surroundings, and checks the node, its
 * param2 and what stays in hand. Stairs take their turn from the yaw and bend into corners when
 * neighbouring stairs call for it. Slabs join into a full block or stack as separate nodes. Most
 * expectations go through placed(), which writes a node as its name, a space and its param2.
 */
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;

constexpr NodePos kSpot{8, 0, 8};

struct Stairs : testing::Test {
  std::string placed(NodePos pos = kSpot) { return cat(world.node(pos), " ", int(world.map().get(pos).param2)); }

  TestWorld world;
  TestPlayer ann = world.join("ann");
};

TEST_F(Stairs, FaceAwayAndTurnCorners) {
  struct Neighbour {
    NodePos offset;
    int param2;
  };
  // The expected text is appended to the stair's name, so " 23" means a straight stair with param2
  // 23. Pitch 60 adds 20 to the turn: yaw 0 gives 23, where 3 is the turn itself. In the last row
  // the neighbours' turns call for no corner, so the stair stays straight.
  const struct {
    double yaw, pitch;
    std::vector<Neighbour> stairs;
    std::string_view expected;
  } cases[] = {
      {90, 0, {}, " 0"},
      {0, 60, {}, " 23"},
      {90, 0, {{{0, 0, 1}, 0}}, " 0"},
      {180, 0, {{{-1, 0, 0}, 0}}, "_corner_left 0"},
      {180, 0, {{{-1, 0, 0}, 0}, {{0, 0, -1}, 3}}, "_corner_left_HUGE 0"},
      {270, 0, {{{0, 0, 1}, 3}}, "_corner_left_HUGE 3"},
      {0, 60, {{{-1, 0, 0}, 22}}, "_corner_left_HUGE 23"},
      {90, 60, {{{0, 0, -1}, 20}, {{1, 0, 0}, 22}}, "_corner_left 23"},
      {90, 0, {{{0, 0, -1}, 0}, {{1, 0, 0}, 2}}, " 0"},
  };
  for (const auto& [yaw, pitch, stairs, expected] : cases) {
    // Radius 1 around the node above spans y 0 to 2. This clears the last stair and its neighbours
    // but keeps the floor at y -1 to click on.
    world.fill(Area::around(kSpot.above(), 1), "air");
    // The neighbours are brick and the placed stair is wooden, so corners must form across
    // materials. They have to stand before the stair is placed, since they decide its shape.
    for (const auto& [offset, param2] : stairs) world.set(kSpot + offset, "zustairs:brick_stair", param2);
    ann.look(yaw, pitch);
    ann.place("zustairs:wooden_stair", kSpot.below());
    EXPECT_EQ(placed(), cat("zustairs:wooden_stair", expected));
    EXPECT_TRUE(ann->wielded().empty());
  }
}

TEST_F(Stairs, SlabsMergeOnlyWithTheirLikeAndOnlyWhenSneaking) {
  const struct {
    const char *pointed, *held;
    bool sneak;
    const char *becomes, *above;
  } cases[] = {
      {"zustairs:stone_slab", "zustairs:stone_slab", true, "zustairs:stone_chiseled 0", "air 0"},
      {"zustairs:cobble_slab", "zustairs:cobble_slab", true, "default:cobble 0", "air 0"},
      {"zustairs:stone_slab", "zustairs:stone_slab", false, "zustairs:stone_slab 20", "zustairs:stone_slab 20"},
      {"zustairs:stone_slab", "zustairs:brick_slab", true, "zustairs:stone_slab 20", "zustairs:brick_slab 20"},
      {"sponge:fake_air", "zustairs:brick_slab", false, "zustairs:brick_slab 20", "air 0"},
  };
  ann.look(0, 60);
  // Two equal slabs merge when sneaking, and the full block has param2 0. Otherwise the held slab
  // goes above with param2 20, except that fake_air is replaced where it stands.
  for (const auto& [pointed, held, sneak, becomes, above] : cases) {
    world.set(kSpot, pointed, 20);
    world.set(kSpot.above(), "air");
    ann->controls.sneak = sneak;
    ann.place(held, kSpot);
    EXPECT_EQ(placed(), becomes);
    EXPECT_EQ(placed(kSpot.above()), above);
    EXPECT_TRUE(ann->wielded().empty());
  }
}

TEST_F(Stairs, StayInTheHandWhereTheyMayNotGo) {
  world.set(kSpot, "default:torch");
  world.set({0, 0, 8}, "zubeds:red_top");
  world.map().set({20, 0, 3}, "ghosts:reincarnator");
  world.set({20, 0, 0}, "zustairs:stone_slab");
  // With sneaking on, the stone slab at x 20 could merge with the one in hand, so merging near the
  // reincarnator is covered as well as placing.
  ann->controls.sneak = true;

  for (const char* held : {"zustairs:stone_slab", "zustairs:stone_stair"}) {
    for (const NodePos pointed : {kSpot.below(), {0, 0, 8}, {20, 0, 0}, {21, -1, 0}}) {
      ann.place(held, pointed);
      EXPECT_EQ(ann->wielded(), held) << format_pos(pointed);
    }
  }
  ann.grant("place_near_reincarnator");
  // The stair from the last round is still in hand, and with the privilege the spot that refused
  // it now takes it.
  ann.rightclick({21, -1, 0});
  EXPECT_TRUE(ann->wielded().empty());
}

TEST_F(Stairs, AreCraftedEitherWayRoundAndDugBackIntoPieces) {
  const char* x = "default:desert_stonebrick";
  EXPECT_EQ(ann.craft({x, "", "", x, x, "", x, x, x}), "zustairs:desert_stone_brick_stair 4");
  EXPECT_EQ(ann.craft({"", "", x, "", x, x, x, x, x}), "zustairs:desert_stone_brick_stair 4");
  EXPECT_EQ(ann.craft({x, x, x}), "zustairs:desert_stone_brick_slab 6");
  // Missing cells at the end of a grid count as empty. This list puts one slab above the other, in
  // the first column.
  EXPECT_EQ(ann.craft({"zustairs:stone_slab", "", "", "zustairs:stone_slab"}), "zustairs:stone_chiseled");

  ann.wield("zutools:pick_iron");
  for (const char* node : {"zustairs:stone_chiseled", "zustairs:stone_stair_corner_left_HUGE"}) {
    world.set(kSpot, node);
    ann.dig(kSpot);
  }
  // The chiseled block gives back both of its slabs, and the corner gives the plain stair.
  EXPECT_THAT(world.dropped_items(), ElementsAre("zustairs:stone_slab", "zustairs:stone_slab", "zustairs:stone_stair"));
}

}  // namespace
}  // namespace hollowdeep
