#include "tests/engine/objects/playground.h"
#include "tests/engine/support/temporary_folder.h"

namespace hollowdeep {
namespace {

struct Fill {
  Area area;
  std::string_view node;
};

// Stone from x 3 to 12 with a tunnel one node high along it, whose mouth at x 2.5 is nearer the seat than its far end.
const std::vector<Fill> kTunnel{{{{3, 0, -2}, {12, 3, 6}}, "t:stone"}, {{{3, 0, 0}, {12, 0, 0}}, "air"}};
// Beside the seat, behind a wall one node thick, lies a room nearer than the mouth, with no way to it.
const std::vector<Fill> kRoomBehindAWall{{{{5, 0, 2}, {9, 2, 5}}, "air"}};
// The same wall with a door in it, shut on the side of the tunnel.
const std::vector<Fill> kShutDoor{{{{7, 0, 1}, {7, 1, 1}}, "t:door"}};
// The same wall with a slit in it, half a node high: too low for her to go through, walking or carried.
const std::vector<Fill> kSlit{{{{7, 0, 1}, {7, 0, 1}}, "t:slab"}};
// Both ends of the tunnel walled up: with no way out, she is set down where the vehicle is.
const std::vector<Fill> kSealedEnds{{{{3, 0, 0}, {3, 0, 0}}, "t:stone"}, {{{12, 0, 0}, {12, 0, 0}}, "t:stone"}};
// Another's sealed room over the sealed tunnel, and harm over it: neither is a way out.
const Area kRoomOver{{4, 2, -1}, {11, 3, 1}};
const std::vector<Fill> kSealedRoomOver{{kRoomOver, "air"}};
const std::vector<Fill> kHarmOver{{{{3, 4, -2}, {12, 5, 6}}, "t:stone"}, {{{4, 2, -1}, {11, 3, 1}}, "t:lava"}};
// A shaft from the tunnel's roof up into the room over it, over lava in the tunnel's floor: nothing there holds her up
// to climb it.
const std::vector<Fill> kShaftOverLava{{{{8, 1, 0}, {8, 1, 0}}, "air"}, {{{8, -1, 0}, {8, -1, 0}}, "t:lava"}};
// The same shaft over lava on the tunnel's floor ahead of the seat: she would swim up through it, but nobody goes
// through lava.
const std::vector<Fill> kShaftOverLavaInTheTunnel{{{{8, 1, 0}, {8, 1, 0}}, "air"}, {{{8, 0, 0}, {8, 0, 0}}, "t:lava"}};
// The same two with lava that does no harm of its own, but hurts within a node, as the game's does.
const std::vector<Fill> kShaftOverTouchLava{{{{8, 1, 0}, {8, 1, 0}}, "air"},
                                            {{{8, -1, 0}, {8, -1, 0}}, "t:touch_lava"}};
const std::vector<Fill> kShaftOverTouchLavaInTheTunnel{{{{8, 1, 0}, {8, 1, 0}}, "air"},
                                                       {{{8, 0, 0}, {8, 0, 0}}, "t:touch_lava"}};
// A hole one node square from the tunnel into the room behind its wall: no way for her, walking or carried.
const Area kRoomBeside{{5, 0, 2}, {9, 2, 5}};
const std::vector<Fill> kHole{{{{7, 0, 1}, {7, 0, 1}}, "air"}};
// A hall one node high and three wide, with a hole one node square in its side wall into the room behind it: a boat
// turned toward the hole is too wide to go through it.
const std::vector<Fill> kLowHall{{{{3, 0, -3}, {12, 3, 7}}, "t:stone"}, {{{3, 0, -1}, {12, 0, 1}}, "air"}};
const Area kRoomBehindTheHall{{5, 0, 3}, {9, 2, 6}};
const std::vector<Fill> kHoleFromTheHall{{kRoomBehindTheHall, "air"}, {{{7, 0, 2}, {7, 0, 2}}, "air"}};
// Another's sealed room under the sealed tunnel, with a hole one node square in its roof: ahead of the seat in the
// tunnel's floor, or beside it under a lane one node high. A body beside the seat would drop through it, but nothing
// carries her there, and she could not stand there to drop.
const Area kRoomUnder{{4, -4, -1}, {11, -2, 1}};
const std::vector<Fill> kHoleAhead{{kRoomUnder, "air"}, {{{10, -1, 0}, {10, -1, 0}}, "air"}};
const std::vector<Fill> kHoleBeside{
    {kRoomUnder, "air"}, {{{4, 0, 1}, {11, 0, 1}}, "air"}, {{{7, -1, 1}, {7, -1, 1}}, "air"}};
// Harm on the tunnel's floor ahead of the seat, reaching under the vehicle's front.
const std::vector<Fill> kHarmAhead{{{{8, 0, 0}, {8, 0, 0}}, "t:lava"}};
// A pit two nodes deep before the tunnel's mouth: out of the mouth she drops into it.
const std::vector<Fill> kPitBeforeTheMouth{{{{-4, -2, -3}, {2, -1, 3}}, "air"}};
// A roof one node above the floor with room above it: the top is nearer than the edge, but not along the way.
const std::vector<Fill> kLowRoof{{{{-6, 1, -6}, {4, 1, 6}}, "t:stone"}};
// Lava on both sides of the vehicle, which hurts her within a node of it, as the game's does: off her seat, which is
// beside the middle, she would be in reach of it.
const std::vector<Fill> kLavaOnBothSides{{{{-5, 0, -1}, {5, 0, -1}}, "t:touch_lava"},
                                         {{{-5, 0, 1}, {5, 0, 1}}, "t:touch_lava"}};
// A bridge one node wide over a pit of harm, and a beam over the seat: she is let off along the bridge, beside the
// beam, not into the air beside the bridge.
const std::vector<Fill> kBridge{{{{-4, -6, -4}, {16, -1, 4}}, "air"},
                                {{{-4, -7, -4}, {16, -6, 4}}, "t:lava"},
                                {{{-4, -1, 0}, {16, -1, 0}}, "t:stone"},
                                {{{6, 1, 0}, {6, 1, 0}}, "t:stone"}};

constexpr Body kCart{.box = {{-0.5, -0.8, -0.5}, {0.5, 0.5, 0.5}}};
constexpr Body kBoat{.box = {{-0.4, -0.4, -0.4}, {0.4, 0.3, 0.4}}, .physical = true};
constexpr Body kWideBoat{.box = {{-0.6, -0.4, -0.6}, {0.6, 0.3, 0.6}}, .physical = true};
constexpr double kAlongX = kPi / 2;  // the yaw of a vehicle that faces along x

enum class Way { gets_off, vehicle_goes, leaves, restarts, killed };

// A vehicle may carry its rider where her body has no room. However she leaves it, she is put at the nearest place
// where she fits and stands unhurt along open room, and then stands there: never inside a node, the vehicle, beyond a
// wall, in another's room, in harm or over a drop. With no such place near, she is set down on the tunnel's floor
// where the vehicle is, her head in its roof: never lifted onto the roof, into what lies above it, nor dropped through
// a hole in the floor, into what lies under it.
TEST(LetOff, ARiderIsPutWhereSheStandsUnhurtHoweverSheLeaves) {
  const struct {
    std::vector<std::vector<Fill>> nodes;
    Vec3 vehicle;
    const Body& body;
    std::optional<Vec3> stands;   // where she ends up, having fallen from where she was put; none: under her seat
    std::optional<Area> never{};  // where she must not be
    double yaw = kAlongX;
    std::optional<Vec3> set_down{};  // with no room near: where she is set down, if not under her seat
    bool hurt_everywhere = false;    // the game says that whatever she touches hurts her
  } cases[] = {
      {{kTunnel}, {6.5, 0, 0}, kCart, Vec3{2.2, -0.5, 0}},
      {{kTunnel}, {6.5, 0, 0}, kBoat, Vec3{2.2, -0.5, 0}},
      {{kTunnel, kRoomBehindAWall}, {7, 0, 0}, kCart, Vec3{2.2, -0.5, 0}, kRoomBeside},
      {{kTunnel, kRoomBehindAWall, kShutDoor}, {7, 0, 0}, kCart, Vec3{2.2, -0.5, 0}, kRoomBeside},
      {{kTunnel, kRoomBehindAWall, kSlit}, {7, 0, 0}, kCart, Vec3{2.2, -0.5, 0}, kRoomBeside},
      {{kTunnel, kRoomBehindAWall, kHole}, {7, 0, 0}, kCart, Vec3{2.2, -0.5, 0}, kRoomBeside},
      {{kTunnel, kRoomBehindAWall, kHole}, {7, 0, 0}, kBoat, Vec3{2.2, -0.5, 0}, kRoomBeside},
      {{kTunnel, kSealedEnds}, {6.5, 0, 0}, kCart, std::nullopt},
      {{kTunnel, kSealedEnds, kSealedRoomOver}, {6.5, 0, 0}, kCart, std::nullopt, kRoomOver},
      {{kTunnel, kSealedEnds, kHarmOver}, {6.5, 0, 0}, kCart, std::nullopt, kRoomOver},
      {{kTunnel, kSealedEnds, kSealedRoomOver, kShaftOverLava}, {6.5, 0, 0}, kCart, std::nullopt, kRoomOver},
      {{kTunnel, kSealedEnds, kSealedRoomOver, kShaftOverLavaInTheTunnel}, {6.5, 0, 0}, kCart, std::nullopt, kRoomOver},
      {{kTunnel, kSealedEnds, kSealedRoomOver, kShaftOverLavaInTheTunnel}, {6.5, 0, 0}, kBoat, std::nullopt, kRoomOver},
      {{kTunnel, kSealedEnds, kSealedRoomOver, kShaftOverTouchLava}, {6.5, 0, 0}, kCart, std::nullopt, kRoomOver},
      {{kTunnel, kSealedEnds, kSealedRoomOver, kShaftOverTouchLavaInTheTunnel},
       {6.5, 0, 0},
       kCart,
       std::nullopt,
       kRoomOver},
      {{kTunnel, kSealedEnds, kHarmOver}, {6.5, 0, 0}, kBoat, std::nullopt, kRoomOver},
      {{kTunnel, kSealedEnds, kHoleAhead}, {6.5, 0, 0}, kCart, std::nullopt, kRoomUnder},
      {{kTunnel, kSealedEnds, kHoleAhead}, {6.5, 0, 0}, kBoat, std::nullopt, kRoomUnder},
      {{kTunnel, kSealedEnds, kHoleAhead}, {9.03, 0, 0}, kCart, std::nullopt, kRoomUnder},  // reaching over it
      {{kTunnel, kSealedEnds, kHoleAhead}, {9.13, 0, 0}, kBoat, std::nullopt, kRoomUnder},
      {{kTunnel, kSealedEnds, kHoleBeside}, {7, 0, 0}, kCart, std::nullopt, kRoomUnder},
      {{kTunnel, kSealedEnds, kHoleBeside}, {7, 0, 0}, kBoat, std::nullopt, kRoomUnder},
      // A boat wider than the hole, over it: she is not set down by the hole, to step into it, but stays on her seat.
      {{kTunnel, kSealedEnds, kHoleAhead}, {10, 0, 0}, kWideBoat, std::nullopt, kRoomUnder, kAlongX, Vec3{10, 0.6, 0}},
      // Where her body would reach into the harm, she is set down at the back of the vehicle, not left on her seat.
      {{kTunnel, kSealedEnds, kSealedRoomOver, kHarmAhead},
       {7.4, 0, 0},
       kCart,
       std::nullopt,
       kRoomOver,
       kAlongX,
       Vec3{7.2, -0.5, 0}},
      // Where whatever she touches under the roof hurts her, she is still set down, not left on her seat: from there
      // she would be lifted onto the roof, into the room over it.
      {{kTunnel, kSealedEnds, kSealedRoomOver},
       {6.5, 0, 0},
       kCart,
       std::nullopt,
       kRoomOver,
       kAlongX,
       std::nullopt,
       true},
      {{kTunnel, kHoleAhead}, {6.5, 0, 0}, kCart, Vec3{2.2, -0.5, 0}, kRoomUnder},  // the mouth is still a way out
      {{kTunnel, kPitBeforeTheMouth}, {6.5, 0, 0}, kCart, Vec3{2.2, -2.5, 0}},
      {{kLowHall, kHoleFromTheHall}, {7, 0, 0}, kWideBoat, Vec3{2.2, -0.5, 0}, kRoomBehindTheHall},
      {{kLowHall, kHoleFromTheHall}, {7, 0, 0}, kWideBoat, std::nullopt, kRoomBehindTheHall, 0},  // turned to the hole
      {{kBridge}, {6.2, 0, 0}, kCart, Vec3{6.8, -0.5, 0}},
      {{kBridge}, {6.2, 0, 0}, kCart, Vec3{6.8, -0.5, 0}, std::nullopt, 0},  // facing across the bridge
      {{kLowRoof}, {0, 0, 0}, kBoat, Vec3{4.8, -0.5, 0}},  // out from under the roof, beside the vehicle
      {{kLavaOnBothSides}, {0, 0, -0.2}, kCart, std::nullopt, std::nullopt, kAlongX, Vec3{0, -0.5, 0}},
      {{}, {0, 0, 0}, kCart, Vec3{0, -0.5, 0}},  // with room where she sat, she stays there
  };
  for (const auto& c : cases) {
    for (const Way way : {Way::gets_off, Way::vehicle_goes, Way::leaves, Way::restarts, Way::killed}) {
      const TemporaryFolder folder;
      std::optional<Playground> world(folder.path());
      world->add_node("t:door", Playground::shaped({{{-0.5, -0.5, -0.5}, {0.5, 0.5, -0.375}}}));
      NodeDef lava;
      lava.walkable = false;
      lava.damage_per_second = 4;
      lava.liquid = {.type = Liquid::Type::source, .source = "t:lava", .flowing = "t:lava", .range = 0};
      world->add_node("t:lava", lava);
      lava.damage_per_second = 0;
      lava.liquid.source = lava.liquid.flowing = "t:touch_lava";
      world->add_node("t:touch_lava", lava);
      for (const std::vector<Fill>& fills : c.nodes)
        for (const Fill& fill : fills) world->fill(fill.area, fill.node);
      Crate& vehicle = world->crate(c.vehicle);
      vehicle.set_body(c.body);
      vehicle.set_yaw(c.yaw);
      world->objects.footing().hurts = [&map = world->engine.map](Vec3 feet) {
        for (const NodePos at : Area::around(node_at(feet), 1))
          if (distance(Vec3(at), feet) < 1 && map.name(at) == "t:touch_lava") return true;
        return false;
      };
      if (c.hurt_everywhere) world->objects.footing().hurts = [](Vec3) { return true; };
      Player* ann = &world->join("ann");
      ann->attach_to(vehicle, {0, 0.6, 0});  // her head in the roof
      world->step();
      const Vec3 seat = ann->pos();
      EXPECT_EQ(world->objects.has_room_to_get_off(*ann), c.stands.has_value());

      switch (way) {
        case Way::gets_off:
          ann->detach();
          break;
        case Way::vehicle_goes:
          vehicle.remove();
          break;
        case Way::leaves:
          world->server.leave(*ann);
          ann = &world->join("ann");
          break;
        case Way::restarts:
        case Way::killed:
          if (way == Way::restarts) {
            world->server.shutdown();
          } else {
            world->server.save();
          }
          world.reset();
          world.emplace(folder.path());
          for (Entity* crate : world->objects.entities()) crate->remove();  // it comes back as a plain crate
          ann = &world->join("ann");
          break;
      }
      const auto trace = testing::Message()
                         << "from a vehicle at " << c.vehicle.x << ' ' << c.vehicle.z << ", way " << int(way) << ", at "
                         << ann->pos().x << ' ' << ann->pos().y << ' ' << ann->pos().z;
      EXPECT_EQ(ann->parent(), nullptr) << trace;
      if (c.stands) {
        const Box body = ann->body().box.moved(ann->pos());
        for (const NodePos pos :
             Area{node_at(body.min + Vec3{1e-6, 1e-6, 1e-6}), node_at(body.max - Vec3{1e-6, 1e-6, 1e-6})})
          EXPECT_EQ(world->engine.map.name(pos), "air") << trace << " in " << pos.x << ' ' << pos.y << ' ' << pos.z;
      }
      world->step(20);
      if (c.never) {
        EXPECT_FALSE(c.never->contains(node_at(ann->pos()))) << trace;
      }
      const Vec3 stands = c.stands.value_or(c.set_down.value_or(Vec3{seat.x, -0.5, seat.z}));
      EXPECT_NEAR(ann->pos().x, stands.x, 1e-9) << trace;
      EXPECT_NEAR(ann->pos().y, stands.y, 1e-9) << trace;
      EXPECT_NEAR(ann->pos().z, stands.z, 1e-9) << trace;
      EXPECT_EQ(ann->hp(), Player::kMaxHp) << trace;
    }
  }
}

}  // namespace
}  // namespace hollowdeep
