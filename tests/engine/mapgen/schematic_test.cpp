/*
 * Parses, captures and places schematics in flat games, whose land is stone below y = 0 and air
 * from there up. The first test takes a region all the way round, from the map through text and
 * back to another place, and the others look at turning, chances and refused text one at a time.
 */
#include "tests/engine/mapgen/small_game.h"

namespace hollowdeep {
namespace {

TEST(Schematic, ARegionSurvivesTheTextAndOverwritesWhereItIsPlaced) {
  SmallGame game(1, true);
  const Area source{{0, 0, 0}, {15, 1, 15}};
  game.map.load(source);
  for (int i = 0; i < 200; ++i) game.map.set({i % 16, 0, i / 16}, "ore", i);  // more kinds than one letter can name
  // The later entry for a position wins and a chance below zero means never, so {0, 1, 0} is not
  // placed at all. The entry at x = 99 lies outside the region and has no effect.
  const NodeChance never[] = {{{0, 1, 0}, 255}, {{0, 1, 0}, -4}, {{99, 0, 0}, 0}};
  const auto copy = parse_schematic(format_schematic(capture_schematic(game.map, source, never)));
  ASSERT_TRUE(copy);

  const NodePos corner{-100, -5, 3};
  game.map.load(corner);
  game.map.meta(corner).set("note", "replaced");
  // This node is the one with no chance of being placed, so the stone there and its meta have to
  // survive.
  game.map.meta(corner.above()).set("note", "kept");
  place_schematic(game.map, *copy, corner, game.engine.random);

  for (NodePos pos : source) {
    const Node expected = pos == NodePos{0, 1, 0} ? game.engine.items.node("stone") : game.map.get(pos);
    EXPECT_TRUE(game.map.get(corner + pos) == expected) << format_pos(pos);
  }
  EXPECT_EQ(game.map.read_meta(corner).get("note"), "");
  EXPECT_EQ(game.map.read_meta(corner.above()).get("note"), "kept");
}

TEST(Schematic, TurningMovesAndTurnsTheNodes) {
  SmallGame game(1, true);
  const auto row = parse_schematic("schematic 1 1 3\nc = chair\nt = torch param2=4\n? = nobody's\nlayer\nc\n?\nt");
  // One turn lays the row, written along z, out along x. The nodes turn too, each kind in its own
  // way: the chair goes from 0 to 1 and the torch from 4 to 2. The unregistered name in the middle
  // leaves the air as it was.
  place_schematic(game.map, row.value(), {0, 0, 0}, game.engine.random, 1);

  EXPECT_TRUE(game.map.get({0, 0, 0}) == game.engine.items.node("chair", 1));
  EXPECT_EQ(game.map.name({1, 0, 0}), "air");
  EXPECT_TRUE(game.map.get({2, 0, 0}) == game.engine.items.node("torch", 2));
}

TEST(Schematic, AChanceIsOutOf256) {
  SmallGame game(1, true);
  const Schematic cloud = Schematic::filled({20, 10, 20}, {.node = "ore", .chance = 64});
  place_schematic(game.map, cloud, {}, game.engine.random);
  // 20 * 10 * 20 is 4000 nodes, and 64 out of 256 of them is 1000. The spread of such a draw is
  // about 27, so 100 leaves ample room for chance.
  EXPECT_NEAR(double(game.find(cloud.area(), "ore").size()), 1000, 100);
}

TEST(Schematic, MalformedTextIsRefused) {
  // Notes, blank lines and carriage returns are all accepted, so the refusals below come from the
  // faults in the texts themselves.
  ASSERT_TRUE(parse_schematic("# note\r\nschematic 2 1 1\r\n\r\na = air\r\nlayer\r\naa\r\n"));
  for (const char* text : {
           "",
           "schematic 2 1 1\na = air\n",
           "schematic 2 1 1\nlayer\naa\n",
           "schematic 0 1 1\na = air\nlayer\n",
           "schematic 2 1 1\na = air\nlayer\nab\n",
           "schematic 2 1 1\na = air\nlayer\naaa\n",
           "schematic 2 2 1\na = air\nlayer\naa\n",
           "schematic 2 1 1\na = air\nlayer\naa\naa\n",
           "schematic 2 1 1\na = air\na = ore\nlayer\naa\n",
           "schematic 2 1 1\na = air\nbb = ore\nlayer\naa\n",
           "schematic 2 1 1\na = air chance=256\nlayer\naa\n",
           "schematic 2 1 1\na = air colour=1\nlayer\naa\n",
           "schematic 60000 60000 60000\na = air\nlayer\naa\n",
       })
    EXPECT_FALSE(parse_schematic(text)) << text;
}

}  // namespace
}  // namespace hollowdeep
