/*
 * Registers rules on the fixture's map, lets time pass with wait() and checks which nodes the
 * actions were called for. Rules run only on active blocks, and the class keeps its whole land
 * active from the start; tests that need sleeping blocks call keep_active() with nothing.
 * Activation actions are tested here too, and they run as a block wakes instead of at an interval.
 */
#include "tests/engine/map/map_fixture.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;

class Rules : public MapFixture {
 protected:
  Rules() { keep_active({land}); }

  const Area land{{0, 0, 0}, {63, 31, 63}};
  std::vector<NodePos> visited;
  std::function<void(NodePos, Node)> record = [this](NodePos pos, Node) { visited.push_back(pos); };
};

TEST_F(Rules, KeepTheirIntervalWhateverTheStep) {
  std::map<double, int> visits;
  // Steps last 0.1 s and a rule runs at most once in each, so 0.01 gives 990 visits in 99 s, the
  // same as 0.1. An interval that is no multiple of the step must not drift: 0.25 still gives 99 /
  // 0.25 = 396.
  for (const double interval : {0.01, 0.1, 0.25, 0.99, 3.0})
    map->register_rule(
        {.nodes = {"stone"}, .interval = interval, .action = [&, interval](auto...) { ++visits[interval]; }});
  map->set({}, "stone");
  wait(99);
  EXPECT_EQ(visits, (std::map<double, int>{{0.01, 990}, {0.1, 990}, {0.25, 396}, {0.99, 100}, {3, 33}}));
}

TEST_F(Rules, FollowTheMapAndTheRegistryAndDoNotCatchUp) {
  map->register_rule({.nodes = {"group:hard"}, .action = record});
  map->set({}, "stone");
  wait(1);
  items->override_node("stone", [](NodeDef& def) { def.groups.set("hard", 1); });
  wait(1);
  EXPECT_EQ(visited.size(), 1);

  fill({{40, 0, 0}, {40, 0, 0}}, "stone");
  // Five intervals pass while the land sleeps, yet waking it brings a single visit to each stone,
  // not five.
  keep_active({});
  wait(5);
  keep_active({land});
  wait(1);
  EXPECT_THAT(visited, ElementsAre(NodePos{}, NodePos{}, NodePos{40, 0, 0}));
}

TEST_F(Rules, VisitEachNodeOnceAsItIsByThen) {
  define("lit");
  std::vector<std::string> seen;
  map->register_rule({.nodes = {"stone", "lit"}, .action = [&](NodePos pos, Node node) {
                        seen.push_back(cat(pos.x, " ", items->name(node)));
                        // The visit to 14 changes what is still to come. 15 is air by its turn, 16
                        // is handed over as "lit", 17 was not there when the round began, and 32
                        // goes with its deleted block.
                        if (pos.x != 14) return;
                        map->set({15, 0, 0}, "air");
                        map->swap({16, 0, 0}, "lit");
                        map->set({17, 0, 0}, "stone");
                        map->delete_area(area_of({2, 0, 0}));
                      }});
  for (const int x : {32, 16, 15, 14}) map->set({x, 0, 0}, "stone");
  wait(1);
  EXPECT_THAT(seen, ElementsAre("14 stone", "16 lit"));
}

TEST_F(Rules, NeighboursCountAcrossBlockCorners) {
  define("sponge");
  fill(kFirstBlock, "stone");
  // The sponge is also among the visited nodes but is not listed as expected: a node does not
  // count as its own neighbour.
  map->register_rule({.nodes = {"stone", "sponge"}, .neighbours = {"sponge"}, .action = record});
  wait(1);
  map->set({16, 16, 16}, "sponge");
  wait(1);
  EXPECT_THAT(visited, ElementsAre(NodePos{15, 15, 15}));
}

TEST_F(Rules, NeighboursCountInsideABlockAndAtItsFaces) {
  define("sponge");
  fill(kFirstBlock, "stone");
  map->register_rule({.nodes = {"stone"}, .neighbours = {"sponge"}, .action = record});
  for (const NodePos sponge : {NodePos{7, 7, 7}, NodePos{0, 7, 7}, NodePos{14, 1, 9}}) map->set(sponge, "sponge");
  wait(1);
  std::set<NodePos> expected;
  for (const NodePos sponge : {NodePos{7, 7, 7}, NodePos{0, 7, 7}, NodePos{14, 1, 9}})
    for (const NodePos pos : Area::around(sponge, 1))
      if (kFirstBlock.contains(pos) && map->is(pos, "stone")) expected.insert(pos);
  EXPECT_EQ(std::set(visited.begin(), visited.end()), expected);
  // The set comparison would hide a node visited twice, so the counts are compared as well. Here
  // they come to 26 + 17 + 26 = 69, the sponge at x = 0 losing the nodes beyond the block.
  EXPECT_EQ(visited.size(), expected.size());
}

TEST_F(Rules, ChancesComeOutRight) {
  fill(land, "stone");
  std::map<int, int> visits;
  for (const int chance : {3, 16, 200, 20'000})
    map->register_rule({.nodes = {"stone"}, .chance = chance, .action = [&, chance](auto...) { ++visits[chance]; }});
  // Ten rounds start within this time, and the extra 0.9 s lets the last be finished, as a large
  // round is spread over several steps.
  wait(10.9);
  EXPECT_EQ(visits.size(), 4);
  for (const auto& [chance, seen] : visits) {
    const double expected = 10.0 * double(land.volume()) / chance;
    // The spread of such a count is at most about the square root of its mean. For 20'000 the mean
    // is 65.5, so the margin of four spreads is about 32.
    EXPECT_NEAR(seen, expected, 4 * std::sqrt(expected)) << chance;
  }
}

TEST_F(Rules, AHugeRoundIsSpreadOverItsInterval) {
  fill(land, "stone");
  map->register_rule({.nodes = {"stone"}, .interval = 0.5, .action = record});
  wait(0.5);
  EXPECT_LT(visited.size(), land.volume() / 3);
  // By 0.9 s the first round has to be complete, while the second, due at 1 s, has not begun.
  wait(0.4);
  EXPECT_EQ(visited.size(), land.volume());
  EXPECT_EQ(std::set(visited.begin(), visited.end()).size(), land.volume());
}

// A block that only slept kept what was held in memory for it; one that was unloaded did not. The block of the
// fixture is active from the start.
TEST_F(Rules, ActivationActionsRunEachTimeABlockWakesOrOnlyOnceAfterLoading) {
  std::vector<NodePos> first_visits;
  map->on_activation({"stone"}, record);
  map->on_first_activation(items->nodes({"stone"}), [&](NodePos pos, Node) { first_visits.push_back(pos); });
  map->set({3, 4, 5}, "stone");
  wait(1);
  EXPECT_TRUE(visited.empty());
  keep_active({});
  keep_active({land});
  keep_active({});
  keep_active({land});
  EXPECT_TRUE(first_visits.empty());
  unload_all();
  keep_active({land});
  EXPECT_THAT(visited, ElementsAre(NodePos{3, 4, 5}, NodePos{3, 4, 5}, NodePos{3, 4, 5}));
  EXPECT_THAT(first_visits, ElementsAre(NodePos{3, 4, 5}));
}

}  // namespace
}  // namespace hollowdeep
