#include "tests/engine/objects/playground.h"

namespace hollowdeep {
namespace {

struct Players : testing::Test, Playground {
  Players() {
    NodeDef water;
    water.walkable = false;
    NodeDef ladder = water, fire = water;
    water.liquid = {.type = Liquid::Type::source, .source = "t:water", .flowing = "t:water", .range = 0};
    water.drowning = 2;
    ladder.climbable = true;
    fire.damage_per_second = 3;
    add_node("t:water", water);
    add_node("t:ladder", ladder);
    add_node("t:fire", fire);
  }

  void pool(int depth) { fill({{-2, -depth, -2}, {2, -1, 2}}, "t:water"); }

  Player& ann = join("ann");
};

TEST_F(Players, WalkByTheirKeys) {
  const struct {
    Controls keys;
    double yaw, speed;
    Vec3 end;
  } cases[] = {
      {{.up = true}, 0, 1, {4, -0.5, 0}},
      {{.up = true}, kPi / 2, 2, {0, -0.5, 8}},
      {{.left = true}, 0, 1, {0, -0.5, 4}},
      {{.down = true, .sneak = true}, 0, 3, {-4, -0.5, 0}},
      {{.up = true, .right = true}, kPi / 4, 1, {4, -0.5, 0}},
  };
  for (const auto& c : cases) {
    ann.set_pos({0, -0.5, 0});
    ann.controls = c.keys;
    ann.set_look(c.yaw, 1);
    ann.physics.speed = c.speed;
    step(10);
    EXPECT_LT(distance(ann.pos(), c.end), 1e-9) << c.end.x << ' ' << c.end.z;
  }
}

TEST_F(Players, StepUpHalfANodeAndJumpOneButNotTwo) {
  engine.map.set({2, 0, 0}, "t:slab");
  fill({{3, 0, 0}, {9, 0, 0}}, "t:stone");
  fill({{5, 1, 0}, {9, 1, 0}}, "t:stone");
  fill({{8, 2, 0}, {9, 3, 0}}, "t:stone");
  ann.controls.up = true;
  step(30);
  EXPECT_EQ(ann.pos(), (Vec3{4.2, 0.5, 0}));

  ann.controls.jump = true;
  step(50);
  ann.controls.jump = false;
  step(15);
  EXPECT_EQ(ann.pos(), (Vec3{7.2, 1.5, 0}));
  EXPECT_TRUE(ann.on_ground());
  EXPECT_EQ(ann.hp(), 20);
}

TEST_F(Players, SneakDownASlabButNotOffAnEdge) {
  engine.map.set({0, 3, 0}, "t:stone");
  engine.map.set({1, 3, 0}, "t:slab");
  ann.set_pos({0, 3.5, 0});
  ann.controls = {.up = true, .sneak = true};
  step(40);
  EXPECT_EQ(ann.pos().y, 3);
  ann.controls.sneak = false;
  step(20);
  EXPECT_EQ(ann.pos().y, -0.5);
}

TEST_F(Players, FallsCostWhatLiesBeyondTheTolerance) {
  const struct {
    double height, tolerance;
    int hp;
  } cases[] = {{3, 0, 20}, {4, 0, 19}, {10, 0, 13}, {10, 2, 15}, {18, 5000, 20}};
  for (const auto& c : cases) {
    ann.set_hp(20);
    ann.physics.fall_tolerance = c.tolerance;
    ann.set_pos({0, c.height - 0.5, 0});
    step(30);
    EXPECT_EQ(ann.hp(), c.hp) << c.height;
  }

  ann.physics.fall_tolerance = 0;
  ann.set_pos({0, 18, 0});
  step(15);
  ann.set_pos({0, 0, 0});
  step(10);
  EXPECT_EQ(ann.hp(), 20) << "being moved ends a fall";

  pool(1);
  ann.set_pos({0, 18, 0});
  step(30);
  EXPECT_EQ(ann.hp(), 20) << "so does water";
}

TEST_F(Players, WalkOutOfAWallTheyStandInButNeitherThroughNorUpIt) {
  fill({{1, 0, -2}, {1, 3, 2}}, "t:stone");
  ann.set_pos({0.35, -0.5, 0});
  for (const bool jump : {false, true}) {
    ann.controls = {.up = true, .jump = jump};
    step(30);
    EXPECT_EQ(ann.pos(), (Vec3{0.35, -0.5, 0})) << jump;
  }
  ann.controls = {.down = true};
  step(10);
  EXPECT_NEAR(ann.pos().x, -3.65, 1e-9);
}

// Getting on a vehicle takes the player to its seat, which is a move as any other.
TEST_F(Players, BoardingAndBeingMovedOffTheVehicleAreReported) {
  std::vector<std::pair<Vec3, Vec3>> reported;  // where to, where from
  engine.hooks.player_moved.add([&](Player& player, Vec3 left) { reported.emplace_back(player.pos(), left); });
  Crate& boat = crate({0, 0, 0});
  const Vec3 stood = ann.pos();
  ann.attach_to(boat, {0, 0.25, 0});
  const Vec3 aboard = ann.pos();
  EXPECT_EQ(aboard, (Vec3{0, 0.25, 0}));
  EXPECT_THAT(reported, testing::ElementsAre(std::pair{aboard, stood}));

  ann.set_pos({6, -0.5, 0});
  boat.set_velocity({1, 0, 0});
  step(10);
  EXPECT_EQ(ann.parent(), nullptr);
  EXPECT_EQ(ann.pos(), (Vec3{6, -0.5, 0}));
  EXPECT_THAT(reported, testing::ElementsAre(std::pair{aboard, stood}, std::pair{Vec3{6, -0.5, 0}, aboard}));
}

// The server hears of a move while the player still stands where it was. One that this kills has died there, and
// stays until the respawn.
TEST_F(Players, OneKilledAsItIsMovedStaysWhereItDied) {
  std::vector<Vec3> asked_at;
  engine.hooks.player_moving.add([&](Player& player, Vec3 to) {
    asked_at.push_back(player.pos());
    if (to.x > 5) player.set_hp(0);
  });
  int moves = 0;
  engine.hooks.player_moved.add([&](Player&, Vec3) { ++moves; });

  EXPECT_TRUE(ann.set_pos({3, -0.5, 0}));
  EXPECT_FALSE(ann.set_pos({6, -0.5, 0}));
  EXPECT_FALSE(ann.set_pos({2, -0.5, 0})) << "nor is the body carried off by anything else";
  EXPECT_EQ(ann.pos(), (Vec3{3, -0.5, 0}));
  step(1);  // the respawn takes it to the start
  EXPECT_TRUE(ann.set_pos({2, -0.5, 0}));
  EXPECT_EQ(ann.pos(), (Vec3{2, -0.5, 0}));
  Crate& boat = crate({7, 0, 0});
  ann.attach_to(boat, {0, 0.25, 0});
  EXPECT_EQ(ann.parent(), nullptr) << "nor does it get on a vehicle";
  EXPECT_EQ(ann.pos(), (Vec3{2, -0.5, 0}));
  const Vec3 start{0, -0.5, 0}, there{3, -0.5, 0}, last{2, -0.5, 0};
  EXPECT_THAT(asked_at, testing::ElementsAre(start, there, there, start, last));
  EXPECT_EQ(moves, 3);
}

// What holds a player up may be a node, or another body.
TEST_F(Players, TellANodeUnderfootFromABody) {
  fill({{6, 0, 0}, {6, 0, 0}}, "t:slab");
  crate({3, -0.25, 0});
  const struct {
    Vec3 at;
    bool on_a_node;
  } cases[] = {{{0, -0.5, 0}, true}, {{6.6, 0, 0}, true}, {{3, 0, 0}, false}, {{0, 5, 0}, false}};
  for (const auto& c : cases) {
    ann.set_pos(c.at);
    EXPECT_EQ(ann.on_ground(), c.at.y < 5) << c.at.x;
    EXPECT_EQ(ann.stands_on_a_node(), c.on_a_node) << c.at.x;
  }
}

// Beyond the edge is unloaded land, a wall: a body that overlapped it would hang on it for good.
TEST_F(Players, PutPastTheEdgeOfTheMapAreHeldInsideAndStillFall) {
  for (const Vec3 beyond : {Vec3{32050, 10, 0}, Vec3{-32050, 10, 0}, Vec3{0, 10, 32050}, Vec3{32000.4, 10, -32000.4}}) {
    ann.set_pos(beyond);
    step(30);
    EXPECT_TRUE(within_map(node_at(ann.pos())));
    EXPECT_EQ(ann.pos().y, -0.5) << beyond.x << ' ' << beyond.z;
  }

  server.keep_active(Area::around({32000, 0, 0}, 4));
  const Crate& crate = falling_crate({32000.4, 10, 0});
  step(30);
  EXPECT_EQ(crate.pos().y, -0.25);
}

TEST_F(Players, ClimbAndHangOnALadder) {
  fill({{0, 0, 0}, {0, 5, 0}}, "t:ladder");
  ann.controls.jump = true;
  step(20);
  ann.controls = {};
  step(20);
  EXPECT_NEAR(ann.pos().y, 3.5, 1e-9);
  ann.controls.sneak = true;
  step(30);
  EXPECT_EQ(ann.pos().y, -0.5);
}

TEST_F(Players, SinkDrownAndSwimAshore) {
  pool(4);
  ann.set_pos({0, -3, 0});
  step(220);
  EXPECT_EQ(ann.pos().y, -4.5);
  EXPECT_EQ(ann.breath(), 0);
  EXPECT_EQ(ann.hp(), 20);
  step(40);
  EXPECT_EQ(ann.hp(), 16);

  ann.controls = {.up = true, .jump = true};
  step(40);
  ann.controls = {};
  step(60);
  EXPECT_GT(ann.pos().x, 2.5);
  EXPECT_EQ(ann.pos().y, -0.5);
  EXPECT_EQ(ann.breath(), 11);
}

TEST_F(Players, BurnOnceASecond) {
  fill({{0, 0, 0}, {0, 1, 0}}, "t:fire");
  step(30);
  EXPECT_EQ(ann.hp(), 11);
}

TEST_F(Players, FlyAndHurryByPrivilege) {
  engine.access.grant("ann", "fly");
  ann.controls.jump = true;
  step(10);
  engine.access.grant("ann", "fast");
  ann.controls = {.up = true};
  step(10);
  EXPECT_LT(distance(ann.pos(), {12, 3.5, 0}), 1e-9);
}

TEST_F(Players, APushFades) {
  ann.push({9, 4, 0});
  step(3);
  EXPECT_GT(ann.pos().y, 0);
  step(30);
  EXPECT_NEAR(ann.pos().x, 3.5, 0.5);
  EXPECT_EQ(ann.velocity(), Vec3{});
}

TEST_F(Players, DieOnceForEachTimeTheyReachZero) {
  int deaths = 0;
  engine.hooks.death.add([&](Player& player) {
    player.set_hp(-3);
    if (++deaths == 1) player.set_hp(5);
  });
  ann.set_hp(-1);
  EXPECT_EQ(ann.hp(), 5);
  ann.set_hp(0);
  ann.set_hp(0);
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(std::ranges::count(events, Event::Type::death, &Event::type), 2);
}

TEST(Damage, SwitchedOffCostsPlayersNothing) {
  Playground world("", "false");
  Player& ann = world.join("ann");
  ann.set_hp(0);
  EXPECT_EQ(ann.hp(), 20);
}

// A tunnel two nodes high and five long in stone, in which ann came out at x 5.3. Where her body no longer fits, room
// is the floor of the nearest cell where it does and she stands unhurt: not over a pit, nor in harm.
TEST_F(Players, FindRoomNearWhereTheyCameOut) {
  const Area tunnel{{3, 1, 0}, {7, 2, 0}};
  const Vec3 out{5.3, 0.5, 0};
  const struct {
    const char* what;
    std::vector<NodePos> stone;
    std::optional<Vec3> room;
    std::vector<NodePos> fire{};
    std::vector<NodePos> air{};  // dug out of the stone around the tunnel
    std::optional<Vec3> from{};  // where she was put, if not at `out`
  } cases[] = {
      {"nothing in the way", {}, out},
      {"stone at her feet", {{5, 1, 0}}, Vec3{6, 0.5, 0}},
      {"stone at her head, and in the nearer cell beside her", {{5, 2, 0}, {6, 1, 0}}, Vec3{4, 0.5, 0}},
      {"stone all along at head height", {{3, 2, 0}, {4, 2, 0}, {5, 2, 0}, {6, 2, 0}, {7, 2, 0}}, std::nullopt},
      {"stone at her feet, and fire in the nearer cell beside her", {{5, 1, 0}}, Vec3{4, 0.5, 0}, {{6, 1, 0}}},
      {"stone where she was put, at the middle of its node, and room over it",
       {{5, 1, 0}},
       Vec3{4, 0.5, 0},
       {},
       {{5, 3, 0}},
       Vec3{5, 1, 0}},  // beside it, not on it
      {"stone at her feet, and fire in every other cell",
       {{5, 1, 0}},
       std::nullopt,
       {{3, 1, 0}, {4, 1, 0}, {6, 1, 0}, {7, 1, 0}}},
      {"stone at her feet, and a pit under the nearer cell beside her",
       {{5, 1, 0}},
       Vec3{4, 0.5, 0},
       {},
       {{6, -2, 0}, {6, -1, 0}, {6, 0, 0}}},
      {"stone at her feet, and a dip one node deep under the nearer cell beside her",
       {{5, 1, 0}, {6, -1, 0}},
       Vec3{6, 0.5, 0},
       {},
       {{6, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fill({{2, 0, -1}, {8, 3, 1}}, "t:stone");
    fill(tunnel, "air");
    for (const NodePos pos : c.stone) fill({pos, pos}, "t:stone");
    for (const NodePos pos : c.fire) fill({pos, pos}, "t:fire");
    for (const NodePos pos : c.air) fill({pos, pos}, "air");
    EXPECT_EQ(objects.room_near(ann, c.from.value_or(out), tunnel, node_at(c.from.value_or(out))), c.room);
  }
}

// She comes out of an opening at x 2 in front of a wall one node thick, behind which lies a room: she gets into the
// room only through a gap in the wall, never through the wall itself.
TEST_F(Players, FindRoomNearWhereTheyCameOutOnlyWhereTheyCanGetTo) {
  const NodePos opening{2, 1, 0};
  const Area beyond{{3, 1, 0}, {4, 2, 1}};  // the wall at x 3, the room at x 4
  const struct {
    const char* what;
    std::vector<NodePos> air;  // dug out of the wall
    std::optional<Vec3> room;
  } cases[] = {
      {"a whole wall", {}, std::nullopt},
      {"a gap in the wall at her head", {{3, 2, 0}}, Vec3{4, 0.5, 0}},
      {"a gap in the wall at her feet", {{3, 1, 0}}, Vec3{4, 0.5, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fill({{1, 0, -1}, {5, 3, 2}}, "t:stone");
    fill({opening, opening.above()}, "air");
    fill({{4, 1, 0}, {4, 2, 1}}, "air");
    for (const NodePos pos : c.air) fill({pos, pos}, "air");
    EXPECT_EQ(objects.room_near(ann, {3, 0.5, 0}, beyond, opening), c.room);
  }
}

}  // namespace
}  // namespace hollowdeep
