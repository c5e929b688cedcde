#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

// Sand that a player may place, 6 nodes above the ground, falls as far as the ground. Nobody answers for where it
// lands, so within 5 nodes of a reincarnator it lands as an item, as it would on a torch; further off, as a node.
TEST(FallingNearAReincarnator, LandsAsAnItemWithinFiveOfIt) {
  constexpr NodePos kDropped{0, 6, 0}, kLanding{0, 0, 0};
  const struct {
    const char* where;
    NodePos reincarnator;
    bool lands_as_node;
  } kCases[] = {
      {"far away", {20, 0, 0}, true},
      {"5 off the landing", {5, 0, 0}, false},
      {"5 off on two other axes", {5, -1, 5}, false},
      {"6 off the landing", {6, 0, 0}, true},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.where);
    TestWorld world;
    TestPlayer ann = world.join("ann");
    ann.go_to({-8, -0.5, 3});
    world.set(row.reincarnator, "ghosts:reincarnator");
    world.set(kDropped.above(), "default:stone");
    ann.place("default:sand", kDropped.above(), {0, -1, 0});
    world.step(3);

    EXPECT_EQ(world.node(kDropped), "air");
    EXPECT_EQ(world.node(kLanding), row.lands_as_node ? "default:sand" : "air");
    EXPECT_EQ(world.dropped_items(),
              row.lands_as_node ? std::vector<std::string>{} : std::vector<std::string>{"default:sand"});
  }
}

// Where a falling node lands in a node that is not buildable-to, it breaks that node off as a dig would. Nobody answers
// for it, so it breaks off only what anybody may dig: not what stands within 7 nodes of a reincarnator, nor what a
// player set up and only that player digs. There it lands as its items and leaves the node as it was.
TEST(FallingNearAReincarnator, BreaksOffOnlyWhatAnybodyMayDig) {
  constexpr NodePos kDropped{0, 3, 0}, kLanding{0, 0, 0};
  const struct {
    const char* what;
    const char* landing;  // placed by ann
    NodePos reincarnator;
    bool breaks_it;
  } kCases[] = {
      {"a torch, far away", "default:torch", {20, 0, 0}, true},
      {"a torch 8 off", "default:torch", {8, 0, 0}, true},
      {"a torch 7 off", "default:torch", {7, 0, 0}, false},
      {"a torch 6 off on two other axes", "default:torch", {6, 0, -6}, false},
      {"a spawner, far away", "default:spawner", {20, 0, 0}, false},
      {"snow 6 off, which a player may build over", "default:snow", {6, 0, 0}, true},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.what);
    TestWorld world;
    TestPlayer ann = world.join("ann");
    TestPlayer bob = world.join("bob");
    for (TestPlayer* player : {&ann, &bob}) player->go_to({-8, -0.5, 3});
    ann.place(row.landing, kLanding.below());
    ASSERT_EQ(world.node(kLanding), row.landing);
    world.set(row.reincarnator, "ghosts:reincarnator");
    world.set(kDropped.above(), "default:stone");
    bob.place("default:sand", kDropped.above(), {0, -1, 0});
    world.step(3);

    EXPECT_EQ(world.node(kDropped), "air");
    EXPECT_EQ(world.node(kLanding), row.breaks_it ? "default:sand" : row.landing);
    const std::vector<std::string> dropped = world.dropped_items();
    if (row.breaks_it)
      EXPECT_THAT(dropped, testing::Not(testing::Contains("default:sand")));
    else
      EXPECT_EQ(dropped, std::vector<std::string>{"default:sand"});
  }
}

}  // namespace
}  // namespace hollowdeep
