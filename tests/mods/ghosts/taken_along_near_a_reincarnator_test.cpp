#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

// Ann sets things up near the origin, and bob digs them.
struct AnnAndBob {
  AnnAndBob() {
    for (TestPlayer* player : {&ann, &bob}) player->go_to({-3, -0.5, 3});
  }
  TestWorld world;
  TestPlayer ann = world.join("ann");
  TestPlayer bob = world.join("bob");
};

// A door, a bed and an extended piston stand in two cells, and a dig of either half takes the other. Where the other
// half stands within 7 nodes of a reincarnator, only a player who may dig there digs either half; the hint
// names the other half's cell. Ann sets each up at the origin, with its other half at kUp or kEast, and bob digs.
TEST(HalvesNearAReincarnator, GoWithTheOtherOnlyWhereItsDiggerMayDigBoth) {
  constexpr NodePos kOrigin{0, 0, 0}, kUp{0, 1, 0}, kEast{1, 0, 0};
  const struct {
    const char* what;
    const char* item;
    double yaw;
    NodePos second, dug, reincarnator;  // the half that is not at the origin, and the one that bob digs
    bool privileged, dug_both;
  } kCases[] = {
      {"a door's bottom, far away", "zudoors:wooden_door", 0, kUp, kOrigin, {30, 0, 0}, false, true},
      {"a door's bottom, its top 7 off", "zudoors:wooden_door", 0, kUp, kOrigin, {0, 8, 0}, false, false},
      {"a door's bottom, its top 7 off, privileged", "zudoors:wooden_door", 0, kUp, kOrigin, {0, 8, 0}, true, true},
      {"a door's top, its bottom 7 off", "zudoors:wooden_door", 0, kUp, kUp, {0, -7, 0}, false, false},
      {"a door's bottom, its top 8 off", "zudoors:wooden_door", 0, kUp, kOrigin, {0, 9, 0}, false, true},
      {"a bed's foot, far away", "zubeds:red", 0, kEast, kOrigin, {30, 0, 0}, false, true},
      {"a bed's foot, its head 7 off", "zubeds:red", 0, kEast, kOrigin, {8, 0, 0}, false, false},
      {"a bed's head, its foot 7 off", "zubeds:red", 0, kEast, kEast, {-7, 0, 0}, false, false},
      {"a piston's body, far away", "gstone:piston_on", 180, kEast, kOrigin, {30, 0, 0}, false, true},
      {"a piston's body, its pusher 7 off", "gstone:piston_on", 180, kEast, kOrigin, {8, 0, 0}, false, false},
      {"a piston's pusher, its body 7 off", "gstone:piston_on", 180, kEast, kEast, {-7, 0, 0}, false, false},
      {"a piston's pusher, its body 7 off, privileged", "gstone:piston_on", 180, kEast, kEast, {-7, 0, 0}, true, true},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.what);
    AnnAndBob players;
    auto& [world, ann, bob] = players;
    ann.look(row.yaw);
    ann.place(row.item, kOrigin.below());
    const NodePos other = row.dug == kOrigin ? row.second : kOrigin;
    const std::string dug = world.node(row.dug), other_half = world.node(other);
    ASSERT_NE(dug, "air");
    ASSERT_NE(other_half, "air");
    world.set(row.reincarnator, "ghosts:reincarnator");
    if (row.privileged) bob.grant("dig_near_reincarnator");

    bob->quiet_outcome.clear();
    bob.dig(row.dug);
    world.step();
    EXPECT_EQ(world.node(row.dug), row.dug_both ? "air" : dug);
    EXPECT_EQ(world.node(other), row.dug_both ? "air" : other_half);
    if (!row.dug_both) {
      EXPECT_THAT(bob->quiet_outcome, testing::HasSubstr(cat("within 7 nodes of ", format_pos(other))));
    }
  }
}

// So does the lowest height that the digger has opened to digging: a player who has opened only -59 and above digs no
// door whose bottom half stands at -60.
TEST(HalvesAcrossTheDepthsOpened, GoWithTheOtherOnlyWhereItsDiggerMayDigBoth) {
  for (const int bottom : {-60, -59}) {
    SCOPED_TRACE(cat("the bottom at ", bottom));
    TestWorld world;
    TestPlayer ann = world.join("ann");
    const NodePos floor{0, bottom - 1, 0}, top{0, bottom + 1, 0};
    for (NodePos at = floor.above(); at.y <= top.y + 1; at = at.above()) world.set(at, "air");
    world.set(floor, "default:stone");
    ann.go_to({-3, bottom + 0.5, 3});
    ann.place("zudoors:wooden_door", floor);
    ASSERT_EQ(world.node(top), "zudoors:wooden_door_t");

    ann->quiet_outcome.clear();
    ann.dig(top);
    world.step();
    const bool dug = bottom == -59;
    EXPECT_EQ(world.node(top), dug ? "air" : "zudoors:wooden_door_t");
    EXPECT_EQ(world.node(floor.above()), dug ? "air" : "zudoors:wooden_door_b");
    if (!dug) {
      EXPECT_THAT(ann->quiet_outcome, testing::HasSubstr("opens height -60 to digging"));
    }
  }
}

// A cactus or a sugar cane comes down whole from where it is dug, so only one who may dig every piece above digs it.
TEST(ColumnsNearAReincarnator, ComeDownOnlyWhereItsDiggerMayDigEveryPiece) {
  constexpr NodePos kBase{0, 0, 0}, kTop{0, 2, 0};
  const struct {
    const char* what;
    NodePos reincarnator;
    bool privileged, topples;
  } kCases[] = {
      {"its top 8 off", {0, 10, 0}, false, true},
      {"its top 7 off", {0, 9, 0}, false, false},
      {"its top 7 off, privileged", {0, 9, 0}, true, true},
  };
  for (const char* column : {"default:cactus", "default:sugar_cane"}) {
    for (const auto& row : kCases) {
      SCOPED_TRACE(cat(column, ", ", row.what));
      TestWorld world;
      TestPlayer bob = world.join("bob");
      bob.go_to({-3, -0.5, 3});
      for (NodePos at = kBase; at.y <= kTop.y; at = at.above()) world.set(at, column);
      world.set(row.reincarnator, "ghosts:reincarnator");
      if (row.privileged) bob.grant("dig_near_reincarnator");

      bob->quiet_outcome.clear();
      bob.dig(kBase);
      world.step();
      for (NodePos at = kBase; at.y <= kTop.y; at = at.above())
        EXPECT_EQ(world.node(at), row.topples ? "air" : column) << format_pos(at);
      if (!row.topples) {
        EXPECT_THAT(bob->quiet_outcome, testing::HasSubstr(cat("within 7 nodes of ", format_pos(kTop))));
      }
    }
  }
}

// What stands on a dug node or hangs from it comes loose: a torch breaks off, sand falls, and what was above falls
// after it, with what hangs from that sand. So only one who may dig where each such node stands digs the node that
// holds them. Ann's stone at the origin holds them, 8 nodes from the reincarnator; a torch on it and one on its east
// face, or a column of sand on it, with torches on the sand. Ice, which melts where it is dug, holds a torch up as
// well.
TEST(LooseNodesNearAReincarnator, ComeDownOnlyWhereItsDiggerMayDigThem) {
  constexpr NodePos kStone{0, 0, 0}, kUp{0, 1, 0}, kEast{1, 0, 0};
  struct Held {
    NodePos pos;
    const char* node;
    NodePos face = kUp;  // placed against the face of the node behind it; none, set where it stands
  };
  const struct {
    const char* what;
    std::vector<Held> held;         // what stands on the stone or hangs from it, in the order that ann sets it
    NodePos reincarnator, guarded;  // and the first of them that stands within 7 nodes of it
    bool privileged;
    const char* holder = "default:stone";
  } kCases[] = {
      {"a torch on it, 8 off", {{{0, 1, 0}, "default:torch"}}, {0, 9, 0}, {}, false},
      {"a torch on it, 7 off", {{{0, 1, 0}, "default:torch"}}, {0, 8, 0}, {0, 1, 0}, false},
      {"a torch on it, 7 off, privileged", {{{0, 1, 0}, "default:torch"}}, {0, 8, 0}, {}, true},
      {"a torch on its side, 7 off", {{{1, 0, 0}, "default:torch", kEast}}, {8, 0, 0}, {1, 0, 0}, false},
      {"a torch on a stone beside it, 7 off", {{{-1, 1, 0}, "default:torch"}}, {-1, 8, 0}, {}, false},
      {"sand on it, its top 8 off", {{{0, 1, 0}, "default:sand"}, {{0, 2, 0}, "default:sand"}}, {0, 10, 0}, {}, false},
      {"sand on it, its top 7 off",
       {{{0, 1, 0}, "default:sand"}, {{0, 2, 0}, "default:sand"}},
       {0, 9, 0},
       {0, 2, 0},
       false},
      {"sand on it, a torch on the sand's side 7 off",
       {{{0, 1, 0}, "default:sand"}, {{1, 1, 0}, "default:torch", kEast}},
       {8, 1, 0},
       {1, 1, 0},
       false},
      {"sand on it, a torch on the sand's side 8 off",
       {{{0, 1, 0}, "default:sand"}, {{1, 1, 0}, "default:torch", kEast}},
       {9, 1, 0},
       {},
       false},
      {"sand on it, a torch on the sand 7 off",
       {{{0, 1, 0}, "default:sand"}, {{0, 2, 0}, "default:torch"}},
       {0, 9, 0},
       {0, 2, 0},
       false},
      {"sand on it, a torch on the sand 7 off, privileged",
       {{{0, 1, 0}, "default:sand"}, {{0, 2, 0}, "default:torch"}},
       {0, 9, 0},
       {},
       true},
      // Sand that stands on nothing falls as soon as a node beside it is dug.
      {"sand on nothing beside it, 7 off",
       {{{0, -1, 1}, "air", {}}, {{0, 0, 1}, "default:sand", {}}},
       {0, 0, 8},
       {0, 0, 1},
       false},
      {"a torch on ice, 7 off", {{{0, 1, 0}, "default:torch"}}, {0, 8, 0}, {0, 1, 0}, false, "default:ice"},
      {"a torch on ice, 8 off", {{{0, 1, 0}, "default:torch"}}, {0, 9, 0}, {}, false, "default:ice"},
      {"sand on ice, a torch on the sand 7 off",
       {{{0, 1, 0}, "default:sand"}, {{0, 2, 0}, "default:torch"}},
       {0, 9, 0},
       {0, 2, 0},
       false,
       "default:ice"},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.what);
    AnnAndBob players;
    auto& [world, ann, bob] = players;
    world.set({-1, 0, 0}, "default:stone");
    world.set(kStone, row.holder);
    for (const auto& [pos, node, face] : row.held) {
      if (face == NodePos{}) {
        world.set(pos, node);
      } else {
        ann.place(node, pos - face, face);
      }
      ASSERT_EQ(world.node(pos), node) << format_pos(pos);
    }
    world.set(row.reincarnator, "ghosts:reincarnator");
    if (row.privileged) bob.grant("dig_near_reincarnator");

    const bool refused = row.guarded != NodePos{};
    bob->quiet_outcome.clear();
    bob.dig(kStone);
    world.step(3);
    EXPECT_EQ(world.node(kStone) == row.holder, refused) << "what fell into it may stand there";
    if (refused) {
      for (const auto& [pos, node, face] : row.held) EXPECT_EQ(world.node(pos), node) << format_pos(pos);
      EXPECT_THAT(bob->quiet_outcome, testing::HasSubstr(cat("within 7 nodes of ", format_pos(row.guarded))));
    }
  }
}

}  // namespace
}  // namespace hollowdeep
