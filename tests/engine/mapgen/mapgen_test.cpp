/*
 * Generates land in small games with a few registered biomes, decorations, ores and hooks, then
 * searches the map for what should or should not be there. A SmallGame takes a seed and may be
 * flat. Registration comes before any land is loaded, because loading is what generates it. Where
 * two games are compared, they differ only in seed or in the order of visits, which shows what the
 * land depends on.
 */
#include "engine/mapgen/landscape.h"
#include "tests/engine/mapgen/small_game.h"

namespace hollowdeep {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using testing::SizeIs;

const Area kSurfaceChunk = chunk_around({});
const Area kDeepChunk = chunk_around({0, -1000, 0});

void plant_a_forest(Mapgen& mapgen) {
  mapgen.register_biome({.name = "wood", .top = {"turf", 1}, .filler = {"dirt", 2}});
  // Three layers of one row each: a trunk two high with a full crown of five leaves on top. The
  // small "l" is placed half the time, 128 out of 256, so only the top layer can be relied on when
  // looking for whole trees.
  const auto tree = parse_schematic(
      "schematic 5 3 1\n. = air\nT = trunk\nL = leaves\nl = leaves chance=128\n"
      "layer\n..T..\nlayer\nl.T.l\nlayer\nLLLLL\n");
  mapgen.register_decoration({.place_on = {"turf"}, .fill_ratio = 0.02, .structure = tree});
  mapgen.register_decoration({.place_on = {"turf"}, .cell_side = 4, .fill_ratio = 0.01, .nodes = {"herb", "nobody's"}});
  mapgen.register_ore({"ore", "stone", 1000, 5, 3});
}

TEST(Mapgen, FlatWorldIsPlainStoneWithoutHooks) {
  SmallGame game(1, true);
  plant_a_forest(game.mapgen);
  game.mapgen.on_generated([](const Chunk&) { FAIL(); });
  game.server.start();

  EXPECT_THAT(game.find({{0, -20, 0}, {9, -1, 9}}, "stone"), SizeIs(2000));
  EXPECT_THAT(game.find({{0, 0, 0}, {9, 19, 9}}, "air"), SizeIs(2000));
  EXPECT_EQ(game.mapgen.biome_at({}), "");
  // The topmost stone is centred on y = -1 and its upper face lies at -0.5, which is where the
  // player's feet go.
  EXPECT_TRUE(game.mapgen.start_position() == (Vec3{0, -0.5, 0}));
}

TEST(Mapgen, LandDependsOnTheSeedAndNotOnTheOrderOfVisits) {
  // Two chunks of 80 nodes along each axis, so trees and caves that cross a border are compared
  // too. The second game visits four of the eight chunks in a different order first.
  const Area region{{-32, -96, -32}, {127, 63, 127}};
  SmallGame first, second, other_seed(2);
  for (SmallGame* game : {&first, &second, &other_seed}) plant_a_forest(game->mapgen);
  for (NodePos pos : {NodePos{100, 0, 100}, {0, -50, 100}, {100, 0, 0}, {0, 0, 0}}) second.map.load(pos);

  EXPECT_TRUE(first.nodes_in(region) == second.nodes_in(region));
  EXPECT_FALSE(first.nodes_in(kSurfaceChunk) == other_seed.nodes_in(kSurfaceChunk));
}

TEST(Mapgen, TreesStandWholeAcrossChunkBordersAndOnTheirGround) {
  SmallGame game;
  plant_a_forest(game.mapgen);
  // A chunk ends at x = 47 and the next begins at 48, so this strip has the border in its middle.
  // It is loaded 3 wider because a crown reaches 2 nodes to either side of its trunk.
  const Area border{{46, -10, -200}, {49, 60, 200}};
  game.map.load(border.grown(3));

  const std::vector<NodePos> trunks = game.find(border, "trunk");
  ASSERT_THAT(trunks, SizeIs(Gt(10)));
  for (NodePos pos : trunks) {
    // Skips the upper half of each trunk, so that the ground and the crown are measured from the
    // foot.
    if (game.map.is(pos.below(), "trunk")) continue;
    EXPECT_EQ(game.map.name(pos.below()), "turf");
    for (int side : {-2, 2}) EXPECT_NE(game.map.name(pos + NodePos{side, 2, 0}), "air");
  }
  // At 0.01 to a node, 80 * 80 nodes would hold about 64 herbs if all of them were fit ground.
  EXPECT_THAT(game.find(kSurfaceChunk, "herb"), SizeIs(AllOf(Gt(20), Lt(100))));  // 0.16 to a square
}

TEST(Mapgen, TheSecondPassAddsToTheFirstButFollowsThePlaceAlone) {
  SmallGame first, second;
  for (SmallGame* game : {&first, &second}) plant_a_forest(game->mapgen);
  const auto decorate = [](SmallGame& game, const Area& area) {
    VoxelBuffer buffer(game.map, area);
    game.mapgen.decorate(buffer);
    buffer.write_to(game.map);
  };
  const std::size_t before = first.find(kSurfaceChunk, "trunk").size();
  // Only the second game decorates this distant chunk first. If the draws came from one running
  // sequence, the shared chunk would then turn out differently in the two games.
  decorate(second, kSurfaceChunk.moved({2 * kChunkSize, 0, 0}));
  decorate(first, kSurfaceChunk);
  decorate(second, kSurfaceChunk);

  EXPECT_GT(first.find(kSurfaceChunk, "trunk").size(), before + 50);
  EXPECT_TRUE(first.nodes_in(kSurfaceChunk) == second.nodes_in(kSurfaceChunk));
}

TEST(Mapgen, AColumnTakesTheNearestBiomeThatHoldsItsHeightAndIsLayered) {
  SmallGame game;
  game.mapgen.register_biome({.name = "peaks", .heat = 58, .humidity = 49, .heights = {100, 200}});
  game.mapgen.register_biome({.name = "cold", .heat = 0, .humidity = 49});
  // "twin" has the same heat and is otherwise left at the same defaults, so it is equally near;
  // the tie goes to the biome registered first. The air on top takes up one node of the column,
  // then come two of water and the biome's own stone.
  game.mapgen.register_biome({.name = "river", .top = {"air", 1}, .filler = {"water", 2}, .stone = "dirt", .heat = 50});
  game.mapgen.register_biome({.name = "twin", .heat = 50});
  game.map.load(kSurfaceChunk);

  EXPECT_EQ(game.mapgen.biome_at({}), "river");
  std::vector<std::string> column;
  for (int y = -1; y >= -4; --y) column.push_back(game.map.name({0, y, 0}));
  EXPECT_THAT(column, ElementsAre("air", "water", "water", "dirt"));
  EXPECT_THAT(game.find({{-2, -16, -2}, {2, -13, 2}}, "dirt"), IsEmpty());
}

TEST(Mapgen, OresKeepToTheirBandAndHostAndRunInOrder) {
  SmallGame game;
  const int low = kDeepChunk.min.y;
  game.mapgen.register_ore({"trunk", "ore", 1, 1, 1});  // too early to find its host
  // The band is given in positive heights and mirrored below zero by the true: with low = -1056 it
  // covers -1056 to -1047. That is 80 * 80 * 10 = 64000 nodes, and one cluster of 4 to every 640
  // gives about 400 ore.
  game.mapgen.register_ore({"ore", "stone", 640, 4, 20, {-low - 9, -low}, true, 7});
  // Runs after the ore and turns what lies in the lower five rows into gems, which is why the ore
  // left over starts at low + 5.
  game.mapgen.register_ore({"gem", "ore", 1, 1, 1, {low, low + 4}});
  game.mapgen.register_ore({"nobody's", "stone", 1, 1, 1});

  const std::vector<NodePos> ore = game.find(kDeepChunk, "ore"), gems = game.find(kDeepChunk, "gem");
  EXPECT_NEAR(double(ore.size() + gems.size()), 390, 30);
  EXPECT_THAT(gems, SizeIs(Gt(100)));
  for (NodePos pos : ore) EXPECT_TRUE(pos.y >= low + 5 && pos.y <= low + 9 && game.map.get(pos).param2 == 7);
  EXPECT_THAT(game.find(kDeepChunk, "trunk"), IsEmpty());
}

TEST(Mapgen, CavesRunUndergroundWithLavaOnlyInTheDeep) {
  SmallGame game;
  EXPECT_THAT(game.find(kDeepChunk, "air"), SizeIs(AllOf(Gt(2000), Lt(50000))));
  EXPECT_THAT(game.find({{0, -1200, 0}, {40, -600, 40}}, "lava"), SizeIs(Gt(0)));
  EXPECT_THAT(game.find({{0, -170, 0}, {120, -20, 120}}, "lava"), IsEmpty());
}

TEST(Mapgen, HooksWaitForTheStartRunOnceAndGenerateNothing) {
  SmallGame game;
  std::vector<std::string> calls;
  game.mapgen.on_init([&](std::uint64_t seed) { calls.push_back(seed == game.engine.map_seed() ? "init" : "?"); });
  game.mapgen.on_generated([&](const Chunk& chunk) {
    calls.push_back(format_pos(chunk.area.min));
    const NodePos beside = chunk.area.min - NodePos{1, 0, 0};
    // Loading land from within a hook must not generate it, or one hook call could set off the
    // next without end. For the chunk at 448 this would be the one at 368, which does not appear
    // among the calls.
    game.map.load(beside);
    EXPECT_FALSE(game.map.is_loaded(beside));
  });
  game.map.load(NodePos{500, 0, 0});
  EXPECT_THAT(calls, IsEmpty());

  game.server.start();
  game.server.release_and_unload();
  game.map.load(kSurfaceChunk);
  // Init comes first, then the chunk loaded before the start, which had to wait for its hook.
  // Unloading and loading the surface chunk again adds no further call.
  EXPECT_THAT(calls, ElementsAre("init", "(448,-16,-32)", "(-32,-16,-32)", "(-32,64,-32)"));
}

TEST(Mapgen, DeletedLandComesBackWithoutTouchingTheRestOfItsChunk) {
  SmallGame game;
  plant_a_forest(game.mapgen);
  int hook_runs = 0;
  game.mapgen.on_generated([&](const Chunk& chunk) { hook_runs += chunk.area == kSurfaceChunk; });
  game.server.start();
  const Area lost = area_of({2, 0, 2});
  const std::vector<Node> original = game.nodes_in(lost);
  game.map.set(lost.min, "gem");
  game.map.set({0, 0, 0}, "gem");

  // Only one block of the chunk is lost here, so it is generated again by itself: the gem in
  // another block stays and the hook does not run. Deleting the whole chunk further down does
  // bring the hook back.
  game.map.delete_area(lost);
  EXPECT_TRUE(game.nodes_in(lost) == original);
  EXPECT_EQ(game.map.name({0, 0, 0}), "gem");
  EXPECT_EQ(hook_runs, 1);

  game.map.delete_area(kSurfaceChunk);
  game.map.load(lost);
  EXPECT_EQ(hook_runs, 2);
}

TEST(Mapgen, EvenWithoutBiomesTheOriginIsOpenAndPlayersStartOnDryGround) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SmallGame game(seed);
    game.server.start();
    EXPECT_THAT(game.find({{0, 0, 0}, {0, 143, 0}}, "air"), SizeIs(144));
    // The position is a point on the ground's upper face, and node_at() turns it into the node
    // that the feet stand in, with the ground directly below.
    const NodePos feet = node_at(game.mapgen.start_position());
    EXPECT_GT(feet.y, kSeaLevel + 1);
    EXPECT_EQ(game.map.name(feet), "air");
    EXPECT_EQ(game.map.name(feet.below()), "stone");
  }
}

TEST(Landscape, HeatSpansItsRangeGentlyOverSeasAndPeaks) {
  const Landscape landscape(3);
  std::vector<double> heats, heights;
  for (NodePos step : Area{{-100, 0, -100}, {100, 0, 100}}) {
    const Landscape::Site site = landscape.at(step.x * 31, step.z * 31);
    // Compares neighbouring nodes, one apart, while the samples themselves lie 31 apart and reach
    // 3100 from the origin, far enough to meet both extremes of heat and height.
    ASSERT_LT(std::abs(landscape.at(step.x * 31 + 1, step.z * 31).heat - site.heat), 0.12);
    heats.push_back(site.heat);
    heights.push_back(site.surface);
  }
  EXPECT_LT(std::ranges::min(heats), 0);
  EXPECT_GT(std::ranges::max(heats), 88);
  EXPECT_LT(std::ranges::min(heights), -25);
  EXPECT_GT(std::ranges::max(heights), 104);
}

}  // namespace
}  // namespace hollowdeep
