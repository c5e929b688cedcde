#include "engine/objects/node_boxes.h"
#include "tests/engine/objects/playground.h"

namespace hollowdeep {
namespace {

constexpr Body kWalker{.box = {{-0.3, 0, -0.3}, {0.3, 1.75, 0.3}}, .physical = true, .step_height = 0.5};
constexpr Body kSheep{.box = {{-0.47, 0, -0.5}, {0.47, 1, 0.49}}, .physical = true};
constexpr Body kBoat{.box = {{-0.6, -0.4, -0.6}, {0.6, 0.3, 0.6}}, .physical = true};

struct Fill {
  Area area;
  std::string_view node;
};

// Where a body stands in nodes: what lies there, and what body it is. A floating one keeps its height, as a boat on
// the water does; the water is left as air, which nothing stands on.
struct Place {
  std::vector<Fill> nodes;
  Body body;
  bool floats = false;
};

const Place kShore{{{{{0, -1, -6}, {10, -1, 6}}, "air"}}, kBoat, true};
const Place kCanal{{{{{0, -1, 1}, {0, -1, 20}}, "air"}}, kBoat, true};
const Place kDeadEnd{{{{{-10, 0, -3}, {3, 5, 3}}, "t:stone"}, {{{-10, 0, 0}, {-1, 1, 0}}, "air"}}, kWalker};
const Place kCorner{
    {{{{1, 0, -3}, {1, 1, 3}}, "t:stone"}, {{{-3, 0, 1}, {1, 1, 1}}, "t:stone"}, {{{0, 0, 0}, {0, 1, 0}}, "t:stone"}},
    kWalker};
const Place kPen{{{{{-6, 0, -6}, {6, 1, 6}}, "t:stone"}, {{{-5, 0, -5}, {5, 1, 5}}, "air"}}, kSheep};
const Place kWall{{{{{1, 0, -2}, {1, 3, 2}}, "t:stone"}}, kWalker};

// A body that overlaps a node (a boat as wide as its water and more, a player under fallen gravel, an animal grown
// against its pen, a player put half into a wall) slides along the node and leaves it by any open side, but goes no
// deeper into it, through it or up it: along a held axis it stays where it is, along another it goes its way.
TEST(Collision, ABodyInANodeSlidesAlongItAndLeavesButGoesNoDeeper) {
  const struct {
    const Place& place;
    Vec3 start;
    double yaw;  // degrees: 0 heads along +x, 90 along +z
    bool held_x = false, held_z = false, jump = false;
  } cases[] = {
      {kShore, {0, -0.5, 0}, 0},
      {kShore, {0, -0.5, 0}, 45},
      {kShore, {0, -0.5, 0}, 90},
      {kShore, {0, -0.5, 0}, 91, true},  // along the shore, since it may not go into it
      {kShore, {0, -0.5, 0}, 100, true},
      {kShore, {0, -0.5, 0}, 120, true},
      {kShore, {0, -0.5, 0}, 150, true},
      {kShore, {0, -0.5, 0}, 180, true},
      {kCanal, {0, -0.5, 2}, 90},  // wider than the canal, held by both banks
      {kCanal, {0, -0.5, 2}, 60, true},
      {kCanal, {0, -0.5, 2}, 80, true},
      {kCanal, {0, -0.5, 2}, 100, true},
      {kDeadEnd, {0.2, -0.5, 0}, 180},  // out by the tunnel, the one open side
      {kDeadEnd, {0.2, -0.5, 0}, 180, false, false, true},
      {kCorner, {0.2, -0.5, 0.2}, 180, false, false, true},
      {kCorner, {0.2, -0.5, 0.2}, 270, false, false, true},
      {kCorner, {0.2, -0.5, 0.2}, 225, false, false, true},
      {kPen, {5.13, -0.5, 0}, 0, true},
      {kPen, {5.13, -0.5, 0}, 180},
      {kPen, {5.13, -0.5, 0}, 60, true},  // along the wall
      {kPen, {5.13, -0.5, 5.1}, 45, true, true},
      {kPen, {-5.13, -0.5, -5.1}, 225, true, true},
      {kPen, {5.13, -0.5, 5.1}, 200},
      {kWall, {0.35, -0.5, 0}, 0, true, false, true},
      {kWall, {0.3, -0.5, 0}, 0, true, false, true},  // a little way in, it climbs none of it either
      {kWall, {0.3, -0.5, -1.5}, 20, true},           // a little way in, it goes along the wall
      {kWall, {0.35, -0.5, -1.5}, 20, true, true},    // further in, it would go deeper into the next node of it
      {kWall, {0.35, -0.5, 0}, 180},
  };
  for (const auto& c : cases) {
    const double yaw = c.yaw * kPi / 180;
    const auto tidy = [](double component) { return std::abs(component) < 1e-12 ? 0 : component; };
    const Vec3 heading{tidy(std::cos(yaw)), 0, tidy(std::sin(yaw))};
    for (const bool player : {true, false}) {
      Playground world;
      for (const Fill& fill : c.place.nodes) world.fill(fill.area, fill.node);
      Object* body = nullptr;
      if (player) {
        Player& ann = world.join("ann");
        if (c.place.floats) world.engine.access.grant("ann", "fly");
        ann.set_body(c.place.body);
        ann.set_pos(c.start);
        ann.set_look(yaw, 0);
        ann.controls = {.up = true, .jump = c.jump};
        body = &ann;
      } else {
        Crate& crate = world.crate(c.start);
        crate.set_body(c.place.body);
        if (!c.place.floats) crate.set_acceleration(Playground::kGravity);
        crate.stepped = [&crate, heading] { crate.set_velocity(heading * 4 + Vec3{0, crate.velocity().y, 0}); };
        crate.stepped();
        body = &crate;
      }
      world.step(20);

      const Vec3 end = body->pos();
      const auto trace = testing::Message()
                         << (player ? "player" : "entity") << " from " << c.start.x << ' ' << c.start.z << " at "
                         << c.yaw << " ends at " << end.x << ' ' << end.y << ' ' << end.z;
      if (c.held_x && (c.held_z || heading.z == 0)) {
        EXPECT_EQ(end, c.start) << trace;
      }
      for (const auto& [axis, held] : {std::pair{0, c.held_x}, std::pair{2, c.held_z}}) {
        if (held) {
          EXPECT_EQ(end[axis], c.start[axis]) << trace;
        } else if (std::abs(heading[axis]) > 0.1) {
          EXPECT_GT((end[axis] - c.start[axis]) * (heading[axis] > 0 ? 1 : -1), 1) << trace;
        }
      }
      EXPECT_LT(end.y, c.start.y + 1.5) << trace;
    }
  }
}

// A body goes no further into room smaller than itself with a node in it than without: through a one-high hole, along
// a tunnel too low for it, through a gap too narrow, along a ceiling or a floor. The node in it lets it out, but no
// node that it is not in ever gives way.
TEST(Collision, ABodyGoesNowhereThatItDoesNotFitWithANodeInItOrNot) {
  constexpr Body kZombie{.box = {{-0.4, -1, -0.4}, {0.4, 0.8, 0.4}}, .physical = true};
  const std::vector<Fill> room_with_a_hole{
      {{{-3, 0, -3}, {8, 3, 3}}, "t:stone"}, {{{-2, 0, -2}, {2, 1, 2}}, "air"}, {{{3, 0, 0}, {8, 0, 0}}, "air"}};
  const std::vector<Fill> walled_room{{{{3, 0, -3}, {7, 3, 3}}, "t:stone"},
                                      {{{4, 0, -2}, {6, 1, 2}}, "air"},
                                      {{{3, 0, 0}, {3, 0, 0}}, "air"}};  // a one-high hole in a wall one node thick
  const std::vector<Fill> lane{{{{-4, 0, -3}, {10, 3, 3}}, "t:stone"},
                               {{{-3, 0, 0}, {5, 0, 0}}, "air"},  // on into a hole
                               {{{-3, 1, -2}, {2, 1, 2}}, "air"},
                               {{{6, 0, -2}, {9, 1, 2}}, "air"}};
  const std::vector<Fill> low_tunnel{
      {{{-3, 0, -2}, {12, 2, 2}}, "t:stone"}, {{{-3, 0, 0}, {12, 1, 0}}, "air"}, {{{1, 0, 0}, {12, 0, 0}}, "t:slab"}};
  const std::vector<Fill> low_ceiling{{{{-3, 0, -2}, {12, 2, 2}}, "t:stone"},
                                      {{{-3, 0, 0}, {12, 1, 0}}, "air"},
                                      {{{3, 1, 0}, {12, 1, 0}}, "t:upper_slab"}};
  const std::vector<Fill> narrow_gap{{{{1, 0, 1}, {12, 1, 1}}, "t:stone"},
                                     {{{3, 0, 0}, {12, 1, 0}}, "t:pane"}};  // a gap 0.44 wide beside the wall
  const std::vector<Fill> wall_with_a_gap{{{{3, 0, 1}, {12, 1, 1}}, "t:stone"}, {{{5, 0, 0}, {12, 1, 0}}, "t:pane"}};
  const std::vector<Fill> piston{{{{3, 1, 0}, {3, 1, 0}}, "t:pusher"}};
  const std::vector<Fill> wall{{{{1, 0, -2}, {1, 1, 2}}, "t:stone"}};
  const std::vector<Fill> ledge{{{{-3, -4, 1}, {12, -1, 3}}, "air"}, {{{4, 0, -2}, {4, 1, 2}}, "t:stone"}};
  const std::vector<Fill> shaft_by_a_room{{{{-3, -3, -3}, {3, 6, 3}}, "t:stone"},
                                          {{{0, 0, 0}, {0, 6, 0}}, "air"},
                                          {{{2, 0, 0}, {4, 1, 0}}, "air"}};  // behind a wall one node thick
  const struct {
    const std::vector<Fill>& nodes;
    std::vector<Fill> in_body;
    Vec3 start;
    double stop;  // where it ends along +x, as without the node in it
    double stop_with = NAN;
    const Body& body = kWalker;
  } cases[] = {
      {room_with_a_hole, {{{{2, 1, 0}, {2, 1, 0}}, "t:stone"}}, {2, -0.5, 0}, 2.2},    // its head in a node
      {room_with_a_hole, {{{{2, 0, 0}, {2, 0, 0}}, "t:stone"}}, {2, -0.5, 0}, 2.2},    // its feet
      {walled_room, {{{{2, 1, 0}, {2, 1, 0}}, "t:stone"}}, {2, -0.5, 0}, 2.2},         // the same into a room
      {lane, {{{{-3, 1, 0}, {2, 1, 0}}, "t:stone"}}, {1, 0.5, 0}, 2.1, 1.1, kZombie},  // a roof laid at its head
      {low_tunnel, {{{{0, 0, 0}, {0, 0, 0}}, "t:slab"}}, {0, -0.5, 0}, 0.2},           // 1.5 high, along the floor
      {low_ceiling, {{{{2, 1, 0}, {2, 1, 0}}, "t:upper_slab"}}, {2, -0.5, 0}, 2.2},    // 1.5 high, along the ceiling
      {narrow_gap, {{{{0, 0, 1}, {0, 1, 1}}, "t:stone"}}, {0, -0.5, 0.4}, 0.2},        // 0.2 into the wall's line
      {wall_with_a_gap, {{{{2, 0, 1}, {2, 1, 1}}, "t:stone"}}, {2, -0.5, 0.3}, 2.2, 4.2},  // 0.1 in: along, not in
      {piston, {{{{2, 1, 0}, {2, 1, 0}}, "t:stone"}}, {2, -0.5, 0}, 2.2},  // pushed into its head, against a plate
      {wall, {{{{0, 1, 0}, {0, 1, 0}}, "t:stone"}}, {0.6, -0.5, 0}, 0.6},  // in a wall, and no way back: not through
      {ledge, {{{{-3, 1, 0}, {12, 1, 0}}, "t:stone"}}, {0, -0.5, 0.72}, 3.2},  // on a ledge by 0.08, a row at its head
      // 0.15 into the wall, and then buried in its shaft: the room beyond the wall is no way out.
      {shaft_by_a_room, {{{{0, 0, 0}, {0, 3, 0}}, "t:stone"}}, {0.35, -0.5, 0}, 0.35},
  };
  for (const auto& c : cases) {
    for (const bool with_node : {false, true}) {
      for (const bool player : {true, false}) {
        Playground world;
        world.add_node("t:upper_slab", Playground::shaped({{{-0.5, 0, -0.5}, {0.5, 0.5, 0.5}}}));
        world.add_node("t:pane", Playground::shaped({{{-0.5, -0.5, -0.06}, {0.5, 0.5, 0.06}}}));
        world.add_node("t:pusher", Playground::shaped({{{-0.5, -0.5, -0.5}, {-0.3125, 0.5, 0.5}},
                                                       {{-0.3125, -0.125, -0.125}, {0.6875, 0.125, 0.125}}}));
        for (const Fill& fill : c.nodes) world.fill(fill.area, fill.node);
        if (with_node)
          for (const Fill& fill : c.in_body) world.fill(fill.area, fill.node);
        Object* body = nullptr;
        if (player) {
          Player& ann = world.join("ann");
          ann.set_body(c.body);
          ann.set_pos(c.start);
          ann.controls = {.up = true};
          body = &ann;
        } else {
          Crate& crate = world.falling_crate(c.start);
          crate.set_body(c.body);
          crate.stepped = [&crate] { crate.set_velocity({4, crate.velocity().y, 0}); };
          crate.stepped();
          body = &crate;
        }
        world.step(30);
        const double stop = with_node && !std::isnan(c.stop_with) ? c.stop_with : c.stop;
        const auto trace = testing::Message()
                           << (player ? "player" : "entity") << " from " << c.start.x << ' ' << c.start.y << ' '
                           << c.start.z << (with_node ? " with" : " without") << " the node";
        EXPECT_NEAR(body->pos().x, stop, 1e-9) << trace;
        EXPECT_EQ(body->pos().y, c.start.y) << trace;
        EXPECT_EQ(body->pos().z, c.start.z) << trace;
      }
    }
  }
}

// A body falls along what it juts a little way into from the side (a trapdoor swung open under it, a wall it leans
// into) until it lands on something that it does not overlap, as any body lands.
TEST(Collision, ABodyFallsAlongWhatItJutsALittleIntoFromTheSide) {
  constexpr Body kCow{.box = {{-0.47, -1, -0.5}, {0.47, 0.3, 0.5}}, .physical = true};
  constexpr Body kZombie{.box = {{-0.4, -1, -0.4}, {0.4, 0.8, 0.4}}, .physical = true};
  constexpr Body kPig{.box = {{-0.47, -1, -0.55}, {0.47, -0.49, 0.49}}, .physical = true};
  // A pit one node wide and five deep; its trapdoor, shut, would hold a body's feet at -1.375.
  const std::vector<Fill> pit{{{{-2, -8, -2}, {2, -1, 2}}, "t:stone"}, {{{0, -6, 0}, {0, -1, 0}}, "air"}};
  const std::vector<Fill> wall{{{{-6, 0, -1}, {6, 1, -1}}, "t:stone"}};
  const std::vector<Fill> row_at_the_head{{{{1, 1, -2}, {1, 1, 2}}, "t:stone"}};
  struct Case {
    const std::vector<Fill>& nodes;
    Vec3 start;  // of the feet
    double lands;
    const Body& body = kWalker;
    int trapdoor = -1;  // the param2 of the open trapdoor at the top of the pit
  };
  std::vector<Case> cases{
      {wall, {0, 1, 0}, 0.5, kPig},            // 0.05 into the wall: onto the node below, by that much
      {row_at_the_head, {0.3, 0.6, 0}, -0.5},  // 0.1 into a row at the head: down to the floor
  };
  for (const int open : {16, 5, 10, 15}) {  // hung from each of the four sides
    // Where a player may stand on it: in the middle, and up to 0.2 off it on each side.
    for (const Vec3 spot :
         {Vec3{0, 0, 0}, Vec3{0.2, 0, 0}, Vec3{-0.2, 0, 0}, Vec3{0, 0, 0.2}, Vec3{0, 0, -0.2}, Vec3{0.15, 0, -0.15}})
      cases.push_back({pit, spot + Vec3{0, -1.375, 0}, -6.5, kWalker, open});
    for (const Body* mob : {&kSheep, &kCow, &kZombie}) cases.push_back({pit, {0, -1.375, 0}, -6.5, *mob, open});
  }
  for (const Case& c : cases) {
    for (const bool player : {true, false}) {
      Playground world;
      world.add_node("t:trapdoor", Playground::shaped({{{-0.5, -0.5, -0.5}, {0.5, -0.375, 0.5}}}));
      for (const Fill& fill : c.nodes) world.fill(fill.area, fill.node);
      if (c.trapdoor >= 0) world.engine.map.set({0, -1, 0}, "t:trapdoor", c.trapdoor);
      const Vec3 start = c.start - Vec3{0, c.body.box.min.y, 0};
      Object* body = nullptr;
      if (player) {
        Player& ann = world.join("ann");
        ann.set_body(c.body);
        ann.set_pos(start);
        body = &ann;
      } else {
        Crate& crate = world.falling_crate(start);
        crate.set_body(c.body);
        body = &crate;
      }
      world.step(30);
      const auto trace = testing::Message()
                         << (player ? "player" : "entity") << " from " << c.start.x << ' ' << c.start.y << ' '
                         << c.start.z << " (trapdoor " << c.trapdoor << ") ends at " << body->pos().y;
      EXPECT_EQ(body->pos().x, start.x) << trace;
      EXPECT_NEAR(body->pos().y, c.lands - c.body.box.min.y, 1e-9) << trace;
      EXPECT_EQ(body->pos().z, start.z) << trace;
    }
  }
}

// A plate that swings into a body (an opening trapdoor under a player who stands anywhere on it or jumps from it, a
// door leaf beside a jumping player) pushes it clear or lets it fall: it never holds the body up, nor lifts it onto its
// edge. A rising body that the plate juts into only a little would come out over its top and land on it.
TEST(Collision, APlateThatSwingsIntoABodyPushesItClearOrLetsItFall) {
  const NodeDef plate = Playground::shaped({{{-0.5, -0.5, -0.5}, {0.5, -0.375, 0.5}}});
  const NodeDef leaf = Playground::shaped({{{-0.5, -0.5, -0.5}, {0.5, 0.5, -0.375}}});
  // The side of its node that a plate lies against, turned by param2.
  const auto hinge_of = [](const NodeDef& def, int param2) {
    std::vector<Box> boxes;
    append_node_boxes(def, {kAir, 0, std::uint8_t(param2)}, boxes);
    const Vec3 middle = (boxes.at(0).min + boxes.at(0).max) * 0.5;
    return Vec3{std::round(middle.x * 2), 0, std::round(middle.z * 2)};
  };
  // Jumping, she is 0.8 up after two steps and still rising: her feet are below the plate's top, at -0.5 over a pit
  // and at 0.5 (the seam between a door's halves) over the floor.
  const auto jump = [](Playground& world, Player& ann) {
    ann.controls = {.jump = true};
    world.step(2);
    ann.controls = {};
    EXPECT_GT(ann.velocity().y, 0) << "she rises";
  };
  for (const bool rising : {false, true}) {
    for (const bool two_wide : {false, true}) {
      for (const int open : {16, 5, 10, 15}) {  // a trapdoor hung from each of the four sides
        const Vec3 hinge = hinge_of(plate, open);
        for (int tenth = 0; tenth <= 8; ++tenth) {
          const double off = tenth * 0.05;
          Playground world;
          world.add_node("t:trapdoor", plate);
          world.fill({{-3, -8, -3}, {3, -1, 3}}, "t:stone");
          // A pit five deep under the trapdoor, one node wide, or two with the second beyond its hinge.
          const NodePos beyond{int(hinge.x), 0, int(hinge.z)};
          world.fill({{0, -6, 0}, {0, -1, 0}}, "air");
          if (two_wide) world.fill({beyond + NodePos{0, -6, 0}, beyond + NodePos{0, -1, 0}}, "air");
          world.engine.map.set({0, -1, 0}, "t:trapdoor", open % 4);
          Player& ann = world.join("ann");
          ann.set_body(kWalker);
          ann.set_pos(hinge * off + Vec3{0, -1.375, 0});
          world.step(2);
          ASSERT_EQ(ann.pos().y, -1.375) << "the shut trapdoor holds her";
          if (rising) {
            jump(world, ann);
            ASSERT_LT(ann.pos().y, -0.5) << "in the plate's height";
          }
          world.engine.map.swap({0, -1, 0}, {world.engine.items.id("t:trapdoor"), 0, std::uint8_t(open)});
          world.step(30);
          EXPECT_EQ(ann.pos().y, -6.5) << "trapdoor " << open << (two_wide ? " over two" : " over one") << ", " << off
                                       << " toward the hinge" << (rising ? ", rising" : "") << ", ends at "
                                       << ann.pos().x << ' ' << ann.pos().y << ' ' << ann.pos().z;
        }
      }
    }
  }
  // A leaf that swings shut beside a player in the air, or a door's lower leaf, or both, beside a jumping one.
  enum class Beside { in_the_air, jumping, jumping_at_a_door };
  for (const Beside beside : {Beside::in_the_air, Beside::jumping, Beside::jumping_at_a_door}) {
    for (const int facing : {0, 1, 2, 3}) {
      const Vec3 side = hinge_of(leaf, facing);
      for (int tenth = 0; tenth <= 8; ++tenth) {
        const double off = tenth * 0.05;
        Playground world;
        world.add_node("t:leaf", leaf);
        Player& ann = world.join("ann");
        ann.set_body(kWalker);
        if (beside == Beside::in_the_air) {
          ann.set_pos(side * off + Vec3{0, 0.2, 0});
        } else {
          ann.set_pos(side * off + Vec3{0, -0.5, 0});
          world.step(2);
          jump(world, ann);
          ASSERT_LT(ann.pos().y, 0.5) << "in the lower leaf's height";
        }
        world.engine.map.set({0, 0, 0}, "t:leaf", facing);
        if (beside == Beside::jumping_at_a_door) world.engine.map.set({0, 1, 0}, "t:leaf", facing);
        world.step(30);
        EXPECT_EQ(ann.pos().y, -0.5) << "beside " << int(beside) << ", leaf " << facing << ", " << off
                                     << " toward it, ends at " << ann.pos().x << ' ' << ann.pos().y << ' '
                                     << ann.pos().z;
      }
    }
  }
}

// A body buried in nodes gets out only by rising, where that is its nearest way into room where it fits, even though it
// takes it deeper into one of them first; one with no such room above it stays where it is, and one with room of its
// own goes through none.
TEST(Collision, ABodyBuriedInNodesGetsOutOnlyByTheNearestWayToRoom) {
  const struct {
    std::vector<Fill> nodes;
    Vec3 start;
    bool rises;        // it jumps, or flies up
    double out = NAN;  // the height that it gets out at, where it does
  } cases[] = {
      {{}, {0, -2.5, 0}, true, -0.5},  // two deep in the ground, as in a pit that was filled in on it
      {{{{{-3, 2, -3}, {3, 5, 3}}, "t:stone"}}, {0, 2, 0}, false},  // wholly in a cave's ceiling: it sinks through none
      {{}, {0, -2.5, 0}, false},  // without, it stays: that is deeper than it is lifted out of a floor
      {{{{{1, 0, -2}, {1, 1, 2}}, "t:stone"}}, {0.35, -0.5, 0}, true},  // half in a wall two high, out by the side
      // Wedged between a floor and a ceiling, with room for it under the one and over the other: it goes through
      // neither, for it is not buried.
      {{{{{-2, -4, -2}, {2, -2, 2}}, "air"}, {{{-2, 1, -2}, {2, 1, 2}}, "t:stone"}}, {0, -0.9, 0}, false},
      {{{{{-2, -4, -2}, {2, -2, 2}}, "air"}, {{{-2, 1, -2}, {2, 1, 2}}, "t:stone"}}, {0, -0.9, 0}, true},
      // In rock, over a pocket too small for it: it neither sinks into that nor rises.
      {{{{{-6, -6, -6}, {6, 6, 6}}, "t:stone"}, {{{0, -2, 0}, {0, -2, 0}}, "air"}}, {0.1, -0.9, 0}, false},
      {{{{{-6, -6, -6}, {6, 6, 6}}, "t:stone"}, {{{0, -2, 0}, {0, -2, 0}}, "air"}}, {0.1, -0.9, 0}, true},
      // Over a pocket that would hold it, as deep in rock: nor does it sink into that.
      {{{{{-6, -6, -6}, {6, 6, 6}}, "t:stone"}, {{{0, -3, 0}, {0, -2, 0}}, "air"}}, {0.1, -0.9, 0}, false},
  };
  for (const auto& c : cases) {
    for (const bool player : {true, false}) {
      Playground world;
      for (const Fill& fill : c.nodes) world.fill(fill.area, fill.node);
      Object* body = nullptr;
      if (player) {
        Player& ann = world.join("ann");
        ann.set_pos(c.start);
        ann.controls = {.jump = c.rises};
        body = &ann;
      } else {
        Crate& crate = world.falling_crate(c.start);
        crate.set_body(kWalker);
        if (c.rises) {
          crate.set_acceleration({});
          crate.stepped = [&crate] { crate.set_velocity({0, 3, 0}); };
          crate.stepped();
        }
        body = &crate;
      }
      world.step(30);
      const auto trace = testing::Message()
                         << (player ? "player" : "entity") << " from " << c.start.y << " ends at " << body->pos().y;
      if (std::isnan(c.out)) {
        EXPECT_EQ(body->pos(), c.start) << trace;
      } else {
        EXPECT_GE(body->pos().y, c.out) << trace;
        if (!c.rises) {
          EXPECT_EQ(body->pos().y, c.out) << trace;
        }
        EXPECT_EQ(body->pos().x, c.start.x) << trace;
      }
    }
  }
}

}  // namespace
}  // namespace hollowdeep
