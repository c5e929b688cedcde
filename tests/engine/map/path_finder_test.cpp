/*
 * Builds walls, pillars and rooms on flat loaded ground and checks the paths found between two
 * points. Most checks go through length(), which counts nodes and not steps, so a path that stays
 * where it is has length 1. The three limits are the search distance, the highest jump and the
 * deepest drop.
 */
#include "engine/map/path_finder.h"

#include "tests/engine/server/bare_server.h"

namespace hollowdeep {
namespace {

struct Paths : testing::Test, BareServer {
  Paths() { engine.map.load(Area::around({}, 30)); }

  void fill(const Area& area, std::string_view node = "t:stone") {
    for (const NodePos pos : area) engine.map.set(pos, node);
  }
  // In nodes, both ends included; 0 for no path.
  std::size_t length(NodePos from, NodePos to, PathLimits limits = {20, 1, 2}) {
    const auto path = find_path(engine.map, from, to, limits);
    return path ? path->size() : 0;
  }
};

TEST_F(Paths, GoRoundWallsWithinTheSearchDistance) {
  fill({{2, 0, -6}, {2, 1, 9}});
  EXPECT_EQ(length({}, {}), 1u);
  // The near end of the wall is passed at z = -7: 7 steps out, 4 across and 7 back make 18 steps,
  // or 19 nodes. A search distance of 6 cannot reach that row.
  EXPECT_EQ(length({}, {4, 0, 0}), 19u);
  EXPECT_EQ(length({}, {4, 0, 0}, {6, 1, 2}), 0u);
  EXPECT_EQ(length({}, {-21, 0, 0}), 0u);
  EXPECT_THAT(*find_path(engine.map, {1, 0, 0}, {3, 0, 0}, {20, 2, 2}),
              testing::ElementsAre(NodePos{1, 0, 0}, NodePos{2, 2, 0}, NodePos{3, 0, 0}));
}

TEST_F(Paths, KeepToTheJumpAndTheDrop) {
  fill({{5, 0, 0}, {5, 2, 0}});
  const NodePos top{5, 3, 0};
  EXPECT_EQ(length({}, top, {20, 2, 9}), 0u);
  EXPECT_EQ(length({}, top, {20, 3, 0}), 6u);
  EXPECT_EQ(length(top, {}, {20, 9, 2}), 0u);
  EXPECT_EQ(length(top, {}, {20, 0, 3}), 6u);

  fill({{4, 2, -1}, {6, 2, 1}});
  EXPECT_EQ(length({4, 0, 0}, top, {1, 3, 0}), 0u) << "there is no jumping through a ceiling";
}

TEST_F(Paths, FindTheOneDoorOfAnEnclosure) {
  fill({{10, 0, -2}, {14, 2, 2}});
  fill({{11, 0, -1}, {13, 1, 1}}, "air");
  EXPECT_EQ(length({}, {12, 0, 0}), 0u);
  fill({{14, 0, 0}, {14, 1, 0}}, "air");
  // The door is on the far side: 15 steps along x, 3 out and 3 back round the corner, then 3 in
  // again from x = 15 to 12, which makes 24 steps and 25 nodes.
  EXPECT_EQ(length({}, {12, 0, 0}), 25u);
}

TEST_F(Paths, SettleTheirEndsOnTheGround) {
  EXPECT_THAT(*find_path(engine.map, {0, -1, 0}, {1, 2, 0}, {20, 1, 2}),
              testing::ElementsAre(NodePos{0, 0, 0}, NodePos{1, 0, 0}));
  EXPECT_EQ(length({}, {1, 3, 0}), 0u);
  EXPECT_EQ(length({}, {200, 0, 0}, {256, 1, 2}), 0u) << "unloaded land";
}

}  // namespace
}  // namespace hollowdeep
