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
      {kWall, {0.35, -0.5, -1.5}, 20, true},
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

}  // namespace
}  // namespace hollowdeep
