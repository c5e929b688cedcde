#include "tests/mods/gstone/circuit_fixture.h"

namespace hollowdeep::gstone {
namespace {

// A piston at the origin that pushes towards +x, with a lever beside it.
struct Pistons : Circuit {
  void build(std::string_view piston) {
    ann.look(180);
    put(piston, {0, 0, 0});
    put("gstone:lever_off", kNorth);
  }
  void flip() {
    click(kNorth);
    world.step();
  }
};

TEST_F(Pistons, PushAtMostTwelveNodesIntoAir) {
  build("gstone:piston_off");
  const struct {
    int stones;
    const char* then;
    bool moves;
  } kRows[] = {{0, "air", true},
               {12, "air", true},
               {13, "air", false},
               {12, "gstone:torch_on", false},
               {11, "gstone:torch_on", true},
               {1, "default:liquid_lava_source", false},
               {1, "gstone:piston_pusher", false}};
  for (const auto& row : kRows) {
    world.fill({{1, 0, 0}, {15, 0, 0}}, "air");
    for (int x = 1; x <= row.stones; ++x) world.set({x, 0, 0}, "default:stone");
    world.set({row.stones + 1, 0, 0}, row.then, 1);
    flip();
    EXPECT_EQ(world.node({1, 0, 0}) == "gstone:piston_pusher", row.moves) << row.stones << row.then;
    if (row.moves && row.stones) {
      EXPECT_EQ(world.node({row.stones + 1, 0, 0}), "default:stone");
    }
    flip();
    EXPECT_EQ(world.node({0, 0, 0}), "gstone:piston_off");
  }
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("gstone:torch_on"));
}

TEST_F(Pistons, APushedWormholeChestShedsNoObsidian) {
  build("gstone:piston_off");
  world.set({1, 0, 0}, "default:wormhole_chest");
  flip();
  EXPECT_EQ(world.node({2, 0, 0}), "default:wormhole_chest");
  EXPECT_THAT(world.dropped_items(), testing::IsEmpty());
}

TEST_F(Pistons, AStickyOneCarriesMetaThereAndBackButNoItems) {
  build("gstone:piston_off_sticky");
  world.set({1, 0, 0}, "default:stone");
  world.meta({1, 0, 0}).set("builder", "bob");
  world.meta({1, 0, 0}).set_int("strong", 2);
  flip();
  EXPECT_EQ(world.meta({2, 0, 0}).fields(), (NameMap<std::string>{{"builder", "bob"}}));
  flip();
  EXPECT_EQ(world.meta({1, 0, 0}).get("builder"), "bob");
  EXPECT_EQ(world.node({2, 0, 0}), "air");

  world.inventory({1, 0, 0}).set_slots("main", {"default:cobble"});
  flip();
  EXPECT_EQ(world.node({0, 0, 0}), "gstone:piston_off_sticky");
}

TEST_F(Pistons, EitherHalfTakesTheOtherAlongAtOnceButNeverAStranger) {
  for (const NodePos half : {NodePos{0, 0, 0}, kEast}) {
    world.set(kNorth, "air");
    build("gstone:piston_off");
    flip();
    ann.dig(half);
    EXPECT_EQ(world.node({0, 0, 0}) + world.node(kEast), "airair");
  }
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("gstone:piston_off", "gstone:piston_off"));

  put("gstone:piston_off", {0, 0, 0});
  ASSERT_EQ(world.node(kEast), "gstone:piston_pusher");
  world.set(kEast, "default:stone");
  flip();
  EXPECT_EQ(world.node(kEast), "default:stone");
}

TEST_F(Pistons, OneThatStandsExtendedWithoutASignalGoesWithItsPusherToo) {
  ann.look(180);
  put("gstone:piston_on", {0, 0, 0});
  ASSERT_EQ(world.node(kEast), "gstone:piston_pusher");
  ann.dig(kEast);
  EXPECT_EQ(world.node({0, 0, 0}), "air");
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("gstone:piston_off"));
}

TEST_F(Pistons, ASignalIntoTheBlockBehindExtendsOne) {
  build("gstone:piston_off");
  world.set(-kEast, "default:stone");
  put("gstone:torch_on", {-1, 0, -1});
  world.step();
  EXPECT_EQ(world.node(kEast), "gstone:piston_pusher");
}

// However the lever's signal ends within the step that it began, the piston does not stay out without it.
TEST_F(Pistons, ASignalThatEndsBeforeThePushLeavesThePistonIn) {
  const struct {
    const char* how;
    std::function<void()> ends;
  } kEnds[] = {
      {"falls off", [&] { click(kNorth); }},  // as it was set, it hangs from the air above
      {"dug", [&] { click(kNorth), ann.dig(kNorth); }},
      {"flipped back", [&] { click(kNorth), click(kNorth); }},
      {"set over", [&] { click(kNorth), world.set(kNorth, "air"); }},
  };
  for (const auto& [piston, back_to_start] :
       {std::pair{"gstone:piston_off", false}, {"gstone:piston_off_sticky", true}})
    for (const auto& row : kEnds) {
      SCOPED_TRACE(cat(piston, ", ", row.how));
      world.fill({{-1, 0, -1}, {3, 1, 1}}, "air");
      build(piston);
      if (std::string_view(row.how) == "falls off") world.set(kNorth, "gstone:lever_off");
      world.set(kEast, "default:stone");
      row.ends();
      world.step(2);
      EXPECT_EQ(world.node({0, 0, 0}), piston);
      EXPECT_EQ(world.node(kEast), back_to_start ? "default:stone" : "air");
      EXPECT_NE(world.node(kNorth), "gstone:lever_on");
    }
}

// Waking, an extended piston stays out only for what would have pushed it out: 15 or more in a solid block behind it.
TEST(StoredPistons, WakingOneStaysOutOnlyForAFullSignalInASolidBlockBehindIt) {
  constexpr int kPushingEast = 3, kOnTheFloor = 1, kOnItsSouth = 5;
  const struct {
    const char *back, *beside;
    int mounted;
    bool stays_out;
  } kRows[] = {
      {"default:cobble", "gstone:torch_on", kOnTheFloor, true},
      {"default:glass", "gstone:torch_on", kOnTheFloor, false},
      {"default:cobble", "gstone:torch_on", kOnItsSouth, false},  // hanging on that block, which it leaves alone
      {"default:cobble", "air", 0, false}};
  TestWorld world({.on_disk = true});
  world.join("ann");
  const auto piston = [&](const auto& row) { return NodePos{2, 0, int(&row - kRows) * 5}; };
  for (const auto& row : kRows) {
    world.set(piston(row), "gstone:piston_on", kPushingEast);
    world.set(piston(row) + kEast, "gstone:piston_pusher", kPushingEast);
    world.set(piston(row) - kEast, row.back);
    world.set(piston(row) - kEast + kNorth, row.beside, row.mounted);
    if (row.beside == std::string_view("gstone:torch_on"))
      world.meta(piston(row) - kEast + kNorth).set_int("power", 16);
  }
  world.restart();
  world.join("ann");
  world.step(1);
  for (const auto& row : kRows)
    EXPECT_EQ(world.node(piston(row)), row.stays_out ? "gstone:piston_on" : "gstone:piston_off") << &row - kRows;
}

}  // namespace
}  // namespace hollowdeep::gstone
