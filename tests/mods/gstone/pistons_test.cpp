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

// What a piston at the origin can reach, and every reincarnator that the cases below set near it.
constexpr Area kReach{{-5, -1, -6}, {21, 6, 2}};

// The cells of kReach that differ, as "(x,y,z) old > new". The lever beside the piston is left out.
std::vector<std::string> changes(const NameMap<std::string>& before, TestWorld& world) {
  std::vector<std::string> changed;
  for (const NodePos pos : kReach)
    if (const std::string now = world.node(pos), was = before.at(format_pos(pos)); pos != kNorth && now != was)
      changed.push_back(cat(format_pos(pos), " ", was, " > ", now));
  return changed;
}

NameMap<std::string> nodes_in_reach(TestWorld& world) {
  NameMap<std::string> nodes;
  for (const NodePos pos : kReach) nodes[format_pos(pos)] = world.node(pos);
  return nodes;
}

// Who flips the lever: a living player, one who holds `place_near_reincarnator`, or a ghost.
enum class Flipper { living, privileged, ghost };

// A piston holds no privilege, whoever placed it or flips its lever: it sets no node, its own pusher included, within 5
// nodes of a reincarnator, on any axis, and then stays as it is, as when it is blocked. What it drops as an item may
// land there. The reincarnator itself stays put.
TEST(PistonsNearAReincarnator, SetNoNodeWithinFiveOfIt) {
  using enum Flipper;
  using Changes = std::vector<std::string>;
  const Changes kPushed = {"(0,0,0) gstone:piston_off > gstone:piston_on",
                           "(1,0,0) default:stone > gstone:piston_pusher", "(3,0,0) air > default:stone"};
  const Changes kTorchBroken = {"(0,0,0) gstone:piston_off > gstone:piston_on",
                                "(1,0,0) default:stone > gstone:piston_pusher",
                                "(2,0,0) default:torch > default:stone"};
  const Changes kPusherOut = {"(0,0,0) gstone:piston_off > gstone:piston_on", "(1,0,0) air > gstone:piston_pusher"};
  const Changes kPulled = {"(0,0,0) gstone:piston_on_sticky > gstone:piston_off_sticky",
                           "(1,0,0) gstone:piston_pusher_sticky > default:stone", "(2,0,0) default:stone > air"};
  const Changes kLetGo = {"(0,0,0) gstone:piston_on_sticky > gstone:piston_off_sticky",
                          "(1,0,0) gstone:piston_pusher_sticky > air"};
  const struct {
    const char* what;
    bool sticky;
    std::vector<const char*> row;  // from the cell in front of the piston, or of its pusher
    NodePos reincarnator;
    Flipper flipper;
    Changes changes;
  } kCases[] = {
      {"push, far away", false, {"default:stone", "default:stone"}, {20, 0, 0}, living, kPushed},
      {"push, 6 from the far end", false, {"default:stone", "default:stone"}, {9, 0, 0}, living, kPushed},
      {"push, 5 from the far end", false, {"default:stone", "default:stone"}, {8, 0, 0}, living, {}},
      {"push, 5 off on two other axes", false, {"default:stone", "default:stone"}, {2, 5, -5}, living, {}},
      {"push, 5 off, a player with the privilege",
       false,
       {"default:stone", "default:stone"},
       {8, 0, 0},
       privileged,
       {}},
      {"push, far away, a ghost", false, {"default:stone", "default:stone"}, {20, 0, 0}, ghost, kPushed},
      {"push, 5 from the far end, a ghost", false, {"default:stone", "default:stone"}, {8, 0, 0}, ghost, {}},
      {"push, 5 from the pusher behind", false, {"default:stone", "default:stone"}, {-4, 0, 0}, living, {}},
      {"push, 6 from the pusher behind", false, {"default:stone", "default:stone"}, {-5, 0, 0}, living, kPushed},
      {"push of the pusher alone, 5 off", false, {}, {6, 0, 0}, living, {}},
      {"push of the pusher alone, 6 off", false, {}, {7, 0, 0}, living, kPusherOut},
      {"push with a drop 5 off", false, {"default:stone", "default:torch"}, {8, 0, 0}, living, kTorchBroken},
      {"push of the reincarnator", false, {"ghosts:reincarnator"}, {1, 0, 0}, privileged, {}},
      {"push of a row that ends in it", false, {"default:stone", "ghosts:reincarnator"}, {2, 0, 0}, privileged, {}},
      {"pull, far away", true, {"default:stone"}, {20, 0, 0}, living, kPulled},
      {"pull, 6 off", true, {"default:stone"}, {7, 0, 0}, living, kPulled},
      {"pull, 5 off", true, {"default:stone"}, {6, 0, 0}, living, kLetGo},
      {"pull, 5 off, a player with the privilege", true, {"default:stone"}, {6, 0, 0}, privileged, kLetGo},
      {"pull, far away, a ghost", true, {"default:stone"}, {20, 0, 0}, ghost, kPulled},
      {"pull, 5 off, a ghost", true, {"default:stone"}, {6, 0, 0}, ghost, kLetGo},
      {"pull of the reincarnator", true, {"ghosts:reincarnator"}, {2, 0, 0}, privileged, kLetGo},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.what);
    TestWorld world;
    TestPlayer ann = world.join("ann");
    ann.go_to({-6, -0.5, 4});
    ann.look(180);
    ann.place(row.sticky ? "gstone:piston_off_sticky" : "gstone:piston_off", {0, -1, 0});
    ann.place("gstone:lever_off", kNorth.below());
    ann.wield({});
    if (row.sticky) {
      ann.rightclick(kNorth);
      world.step();
      ASSERT_EQ(world.node(kEast), "gstone:piston_pusher_sticky");
    }
    // Set as a player with the privilege may place them, after the piston.
    const NodePos first = row.sticky ? kEast.times(2) : kEast;
    for (std::size_t i = 0; i < row.row.size(); ++i) world.set(first + kEast.times(int(i)), row.row[i], 1);
    world.set(row.reincarnator, "ghosts:reincarnator");
    if (row.flipper == privileged) ann.grant("place_near_reincarnator");
    if (row.flipper == ghost) {
      ann->set_hp(0);
      world.step(0.2);
      ann.submit({{"g_close", ""}});
      world.step();
      ASSERT_TRUE(world.default_().isghost.has(*ann));
    }
    const NameMap<std::string> before = nodes_in_reach(world);

    ann.rightclick(kNorth);
    world.step(2);
    EXPECT_EQ(changes(before, world), row.changes);
    EXPECT_EQ(world.dropped_items(),
              row.changes == kTorchBroken ? std::vector<std::string>{"default:torch"} : std::vector<std::string>{});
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
