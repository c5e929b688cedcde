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

}  // namespace
}  // namespace hollowdeep
