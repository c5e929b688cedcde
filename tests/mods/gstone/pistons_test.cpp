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

// A teleport pad is listed by where it stands among its curator's, and one that is on holds its block there; a beacon
// that is on is a waypoint there. A piston leaves them be. A beacon that is off and a spawner are listed nowhere, but
// only their curator digs them, and so does her miner, in her name, for whoever stands by: they stay put too.
TEST_F(Pistons, LeaveWhatACuratorSetUpWhereItStands) {
  const struct {
    const char* node;
    bool stays;
  } kCases[] = {{"default:teleport", true}, {"default:beacon_on", true},    {"default:beacon_off", true},
                {"default:spawner", true},  {"default:chest_locked", true}, {"default:shared_chest", false},
                {"default:stone", false}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.node);
    world.fill({{-1, 0, -1}, {3, 1, 1}}, "air");
    build("gstone:piston_off");
    world.set(kEast, row.node);
    flip();
    EXPECT_EQ(world.node(kEast), row.stays ? row.node : "gstone:piston_pusher");
    EXPECT_EQ(world.node(kEast.times(2)), row.stays ? "air" : row.node);
  }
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
constexpr Area kReach{{-7, -1, -8}, {21, 8, 2}};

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

// Ann's piston at the origin, which pushes towards +x, with its lever beside it; a sticky one is put out first.
void place_piston_and_lever(TestWorld& world, TestPlayer& ann, bool sticky) {
  ann.go_to({-6, -0.5, 4});
  ann.look(180);
  ann.place(sticky ? "gstone:piston_off_sticky" : "gstone:piston_off", {0, -1, 0});
  ann.place("gstone:lever_off", kNorth.below());
  ann.wield({});
  if (!sticky) return;
  ann.rightclick(kNorth);
  world.step();
  ASSERT_EQ(world.node(kEast), "gstone:piston_pusher_sticky");
}

// Who flips the lever: a living player, one who holds both reincarnator privileges, or a ghost.
enum class Flipper { living, privileged, ghost };

// A piston holds no privilege, whoever placed it or flips its lever. It sets no node, its own pusher included, within 5
// nodes of a reincarnator, on any axis; and as nobody may dig within 7 nodes, it takes no node from there, neither
// moving it on, nor pulling it back, nor breaking it off. Either way it stays as it is, as when it is blocked, and may
// still put its pusher out into the air there. What it drops as an item may land there. The reincarnator itself stays
// put.
TEST(PistonsNearAReincarnator, SetNoNodeWithinFiveOfItNorTakeAnyWithinSeven) {
  using enum Flipper;
  using Changes = std::vector<std::string>;
  const Changes kPushed = {"(0,0,0) gstone:piston_off > gstone:piston_on",
                           "(1,0,0) default:stone > gstone:piston_pusher", "(3,0,0) air > default:stone"};
  const Changes kTorchBroken = {"(0,0,0) gstone:piston_off > gstone:piston_on",
                                "(1,0,0) default:stone > gstone:piston_pusher",
                                "(2,0,0) default:torch > default:stone"};
  const Changes kTorchAloneBroken = {"(0,0,0) gstone:piston_off > gstone:piston_on",
                                     "(1,0,0) default:torch > gstone:piston_pusher"};
  const Changes kPusherOut = {"(0,0,0) gstone:piston_off > gstone:piston_on", "(1,0,0) air > gstone:piston_pusher"};
  const Changes kPulled = {"(0,0,0) gstone:piston_on_sticky > gstone:piston_off_sticky",
                           "(1,0,0) gstone:piston_pusher_sticky > default:stone", "(2,0,0) default:stone > air"};
  const Changes kLetGo = {"(0,0,0) gstone:piston_on_sticky > gstone:piston_off_sticky",
                          "(1,0,0) gstone:piston_pusher_sticky > air"};
  const std::vector<const char*> kTwoStones = {"default:stone", "default:stone"};
  const struct {
    const char* what;
    bool sticky;
    std::vector<const char*> row;  // from the cell in front of the piston, or of its pusher
    NodePos reincarnator;
    Flipper flipper;
    Changes changes;
  } kCases[] = {
      {"push, far away", false, kTwoStones, {20, 0, 0}, living, kPushed},
      {"push, 8 from the last node it moves", false, kTwoStones, {10, 0, 0}, living, kPushed},
      {"push, 7 from the last node it moves", false, kTwoStones, {9, 0, 0}, living, {}},
      {"push, 7 from it, a player with the privileges", false, kTwoStones, {9, 0, 0}, privileged, {}},
      {"push, 5 from the far end", false, kTwoStones, {8, 0, 0}, living, {}},
      {"push, 5 off on two other axes", false, kTwoStones, {2, 5, -5}, living, {}},
      {"push, 7 off on two other axes", false, kTwoStones, {2, 7, -7}, living, {}},
      {"push, 8 off on two other axes", false, kTwoStones, {2, 8, -8}, living, kPushed},
      {"push, 5 off, a player with the privileges", false, kTwoStones, {8, 0, 0}, privileged, {}},
      {"push, far away, a ghost", false, kTwoStones, {20, 0, 0}, ghost, kPushed},
      {"push, 5 from the far end, a ghost", false, kTwoStones, {8, 0, 0}, ghost, {}},
      {"push, 7 from it, a ghost", false, kTwoStones, {9, 0, 0}, ghost, {}},
      {"push, 5 from the pusher behind", false, kTwoStones, {-4, 0, 0}, living, {}},
      {"push away from it, 7 off", false, kTwoStones, {-6, 0, 0}, living, {}},
      {"push away from it, 8 off", false, kTwoStones, {-7, 0, 0}, living, kPushed},
      {"push of the pusher alone, 5 off", false, {}, {6, 0, 0}, living, {}},
      {"push of the pusher alone, 6 off", false, {}, {7, 0, 0}, living, kPusherOut},
      {"push with a drop 8 off", false, {"default:stone", "default:torch"}, {10, 0, 0}, living, kTorchBroken},
      {"push with a drop 7 off", false, {"default:stone", "default:torch"}, {9, 0, 0}, living, {}},
      {"push with a drop 5 off", false, {"default:stone", "default:torch"}, {8, 0, 0}, living, {}},
      {"push that breaks off a torch 8 off", false, {"default:torch"}, {9, 0, 0}, living, kTorchAloneBroken},
      {"push that breaks off a torch 7 off", false, {"default:torch"}, {8, 0, 0}, living, {}},
      {"push of ectoplasm 7 off", false, {"ghosts:ectoplasm"}, {8, 0, 0}, living, {}},
      {"push of the reincarnator", false, {"ghosts:reincarnator"}, {1, 0, 0}, privileged, {}},
      {"push of a row that ends in it", false, {"default:stone", "ghosts:reincarnator"}, {2, 0, 0}, privileged, {}},
      {"pull, far away", true, {"default:stone"}, {20, 0, 0}, living, kPulled},
      {"pull, 8 from the node it takes", true, {"default:stone"}, {10, 0, 0}, living, kPulled},
      {"pull, 7 from the node it takes", true, {"default:stone"}, {9, 0, 0}, living, kLetGo},
      {"pull, 7 from it, a player with the privileges", true, {"default:stone"}, {9, 0, 0}, privileged, kLetGo},
      {"pull, 6 from where it would set it", true, {"default:stone"}, {7, 0, 0}, living, kLetGo},
      {"pull, 5 off", true, {"default:stone"}, {6, 0, 0}, living, kLetGo},
      {"pull away from it, 7 off", true, {"default:stone"}, {-5, 0, 0}, living, kLetGo},
      {"pull away from it, 8 off", true, {"default:stone"}, {-6, 0, 0}, living, kPulled},
      {"pull, far away, a ghost", true, {"default:stone"}, {20, 0, 0}, ghost, kPulled},
      {"pull, 7 off, a ghost", true, {"default:stone"}, {9, 0, 0}, ghost, kLetGo},
      {"pull of the reincarnator", true, {"ghosts:reincarnator"}, {2, 0, 0}, privileged, kLetGo},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.what);
    TestWorld world;
    TestPlayer ann = world.join("ann");
    ASSERT_NO_FATAL_FAILURE(place_piston_and_lever(world, ann, row.sticky));
    // Set as a player with the privilege may place them, after the piston.
    const NodePos first = row.sticky ? kEast.times(2) : kEast;
    for (std::size_t i = 0; i < row.row.size(); ++i) world.set(first + kEast.times(int(i)), row.row[i], 1);
    world.set(row.reincarnator, "ghosts:reincarnator");
    if (row.flipper == privileged)
      for (const char* privilege : {"place_near_reincarnator", "dig_near_reincarnator"}) ann.grant(privilege);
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
    const bool broke_off = row.changes == kTorchBroken || row.changes == kTorchAloneBroken;
    EXPECT_EQ(world.dropped_items(),
              broke_off ? std::vector<std::string>{"default:torch"} : std::vector<std::string>{});
  }
}

// A door's halves go together: a piston that moves the bottom half takes the top half with it, which may stand nearer
// a reincarnator than any cell that the piston moves or sets. The door in front of the piston, or one node further for
// the sticky piston to pull, has its top half 7 or 8 nodes from the reincarnator; it moves only where that is 8.
TEST(PistonsNearAReincarnator, TakeNoDoorWhoseTopHalfStandsWithinSeven) {
  const struct {
    const char* what;
    bool sticky;
    int reincarnator_above;  // the top half
    bool moves;
  } kCases[] = {
      {"push, the top 8 off", false, 8, true},
      {"push, the top 7 off", false, 7, false},
      {"pull, the top 8 off", true, 8, true},
      {"pull, the top 7 off", true, 7, false},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.what);
    TestWorld world;
    TestPlayer ann = world.join("ann");
    ASSERT_NO_FATAL_FAILURE(place_piston_and_lever(world, ann, row.sticky));
    const NodePos bottom = row.sticky ? kEast.times(2) : kEast, top = bottom.above();
    ann.place("zudoors:wooden_door", bottom.below());
    ann.wield({});
    ASSERT_EQ(world.node(top), "zudoors:wooden_door_t");
    world.set(top.above(row.reincarnator_above), "ghosts:reincarnator");

    ann.rightclick(kNorth);
    world.step(2);
    EXPECT_EQ(world.node(bottom) == "zudoors:wooden_door_b", !row.moves);
    EXPECT_EQ(world.node(top) == "zudoors:wooden_door_t", !row.moves);
  }
}

// A piston in land that a teleport pad holds works with nobody near, and the land next to it may not be loaded. A
// reincarnator there is not seen, so the piston takes any land within reach that is not loaded for closed.
TEST(PistonsNearAReincarnator, TakeLandThatIsNotLoadedForClosed) {
  // In the middle of the block from x 16, a piston that pushes towards -x, on a pillar.
  constexpr NodePos kNear{21, 8, 8}, kFar{24, 8, 8}, kHeldBlock{16, 0, 0}, kBlockBefore{15, 8, 8};
  const struct {
    const char* what;
    NodePos piston;
    bool reincarnator;  // in the block before, 5 nodes from the pusher of a piston at kNear
    bool unloaded;      // all but the piston's block
    bool pushes;
  } kCases[] = {
      {"a reincarnator, loaded", kNear, true, false, false},
      {"a reincarnator, in land that is not loaded", kNear, true, true, false},
      {"no reincarnator, land within 5 not loaded", kNear, false, true, false},
      {"no reincarnator, all of it loaded", kNear, false, false, true},
      {"no reincarnator, land 8 off not loaded", kFar, false, true, true},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.what);
    TestWorld world;
    TestPlayer ann = world.join("ann");
    ann.go_to({row.piston.x + 3.0, 7.5, row.piston.z + 3.0});
    ann.look(0);
    if (row.reincarnator) world.set(kBlockBefore, "ghosts:reincarnator");
    for (const NodePos pos : {row.piston, row.piston + kNorth}) world.set(pos.below(), "default:stone");
    ann.place("gstone:piston_off", row.piston.below());
    ann.place("gstone:lever_off", (row.piston + kNorth).below());
    ASSERT_EQ(world.node(row.piston), "gstone:piston_off");
    world.map().force_load(kHeldBlock);
    if (row.unloaded) {
      ann.go_to({2000, -0.5, 0});
      world.unload();
      ASSERT_FALSE(world.map().is_loaded(kBlockBefore));
    }

    ann.wield({});
    ann.rightclick(row.piston + kNorth);
    world.step(2);
    EXPECT_EQ(world.map().name(row.piston - kEast), row.pushes ? "gstone:piston_pusher" : "air");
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
