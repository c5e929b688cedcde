#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

struct Carts : testing::Test {
  void lay(NodePos from, NodePos to, const char* rail = "default:rail") {
    for (const NodePos pos : Area::between(from, to)) {
      world.set(pos.below(), "default:stone");
      ann.place(rail, pos.below());
    }
  }

  // From the first rail, at (2,0,0), towards +x.
  Entity& ride_off() {
    ann.place("carts:cart", {2, 0, 0});
    Entity& cart = *world.entities("carts:cart").back();
    ann.go_to({0, -0.5, 0});
    ann.punch(cart);
    ann.rightclick(cart);
    return cart;
  }

  TestWorld world;
  TestPlayer ann = world.join("ann");
};

TEST_F(Carts, FrictionStopsOneAndASneakingPunchTakesItBack) {
  lay({2, 0, 0}, {30, 0, 0});
  Entity& cart = ride_off();
  world.step(12);
  EXPECT_EQ(cart.velocity(), Vec3{});
  EXPECT_NEAR(ann->pos().x, 21.5, 1.5);

  ann->controls.sneak = true;
  ann.punch(cart);
  EXPECT_EQ(ann->parent(), nullptr);
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("carts:cart"));
}

TEST_F(Carts, TheRidersKeysChooseAtAJunction) {
  lay({2, 0, 0}, {10, 0, 0});
  lay({6, 0, 1}, {6, 0, 4});
  lay({6, 0, -4}, {6, 0, -1});
  const std::pair<Controls, NodePos> kCases[] = {
      {{}, {10, 0, 0}}, {{.left = true}, {6, 0, 4}}, {{.right = true}, {6, 0, -4}}};
  for (const auto& [keys, end] : kCases) {
    Entity& cart = ride_off();
    ann->controls = keys;
    world.step(5);
    EXPECT_EQ(node_at(cart.pos()), end);
    cart.remove();
  }
}

// A driver who leaves, or who is taken off by other means, frees the seat for whoever comes next.
TEST_F(Carts, ASeatThatItsDriverLeftIsFree) {
  lay({2, 0, 0}, {4, 0, 0});
  TestPlayer bob = world.join("bob");
  ann.place("carts:cart", {2, 0, 0});
  Entity& cart = *world.entities("carts:cart").back();
  ann.rightclick(cart);
  ASSERT_EQ(ann->parent(), &cart);

  ann.leave();
  bob.rightclick(cart);
  EXPECT_EQ(bob->parent(), &cart);

  bob->detach();
  ann = world.join("ann");
  ann.rightclick(cart);
  EXPECT_EQ(ann->parent(), &cart);
}

// A cart runs along a tunnel too low for its rider to walk in. She is let off at its mouth, whether she gets off or the
// cart is taken back from under her, and never left in the roof.
TEST_F(Carts, ARiderLetOffInATunnelTooLowForHerIsPutAtItsMouth) {
  for (const int z : {0, 10}) {
    const bool taken_back = z != 0;
    world.fill({{5, 0, z - 2}, {32, 3, z + 2}}, "default:stone");
    world.fill({{5, 0, z}, {30, 0, z}}, "air");  // a dead end
    lay({2, 0, z}, {30, 0, z});
    ann.place("carts:cart", {2, 0, z});
    Entity& cart = *world.entities("carts:cart").back();
    ann.rightclick(cart);
    cart.set_pos({20, 0, double(z)});
    ASSERT_GT(ann->pos().y, 0.5);  // her head in the roof

    if (taken_back) {
      ann->controls.sneak = true;
      ann.punch(cart);
      ann->controls.sneak = false;
    } else {
      ann.rightclick(cart);
    }
    EXPECT_EQ(ann->parent(), nullptr) << taken_back;
    EXPECT_NEAR(ann->pos().x, 4.2, 1e-9) << taken_back;
    world.step(10);
    EXPECT_EQ(ann->pos().y, -0.5) << taken_back;
    EXPECT_EQ(world.node(node_at(raised(ann->pos(), 1))), "air") << taken_back;
  }
}

// Where no place near lets her stand unhurt, she cannot get off and is told why, and a rider who must leave is set down
// in the cart, on the tunnel's floor: never put into another's sealed room over her, nor into lava. Where the track has
// room, she gets off on it, not into the air beside a bridge.
TEST(CartRiders, GetOffOnlyWhereTheyStandUnhurtAndCouldGoFromTheirSeat) {
  const Area kRoom{{3, 4, -1}, {37, 5, 1}};
  const struct {
    std::string_view name;
    std::function<void(TestWorld&)> lay;
    bool room;  // to get off
  } kPlaces[] = {
      {"a sealed tunnel under a sealed room",
       [&](TestWorld& world) {
         world.fill({{2, 3, -2}, {38, 6, 2}}, "default:obsidian");
         world.fill(kRoom, "air");
       },
       false},
      {"a sealed tunnel under lava",
       [&](TestWorld& world) {
         world.fill({{2, 3, -2}, {38, 6, 2}}, "default:stone");
         world.fill(kRoom, "default:lava_source");
       },
       false},
      {"a bridge over lava, with a beam over the seat",
       [](TestWorld& world) {
         world.fill({{-4, -6, -4}, {40, -2, 4}}, "default:stone");
         world.fill({{-4, -5, -3}, {40, -2, 3}}, "default:lava_source");
         world.fill({{-4, -1, -3}, {40, 2, 3}}, "air");
         world.fill({{-4, -1, 0}, {40, -1, 0}}, "default:stone");
         world.fill({{-3, 0, 0}, {38, 0, 0}}, "default:rail");
         world.set({17, 1, 0}, "default:stone");
       },
       true},
  };
  enum class Way { gets_off, taken_back, leaves };
  for (const auto& place : kPlaces) {
    for (const Way way : {Way::gets_off, Way::taken_back, Way::leaves}) {
      TestWorld world({.settings = {{"enable_damage", "true"}}});
      auto ann = world.join("ann");
      if (place.room) {
        place.lay(world);
      } else {
        world.fill({{0, 0, -1}, {40, 2, 1}}, "default:stone");
        world.fill({{-3, 0, 0}, {38, 0, 0}}, "default:rail");
        place.lay(world);
        world.set({14, 0, 0}, "default:stone");  // behind her; ahead, the tunnel ends
      }
      Entity& cart = *world.engine().objects.spawn("carts:cart", {17, 0, 0});
      ann.rightclick(cart);
      ASSERT_EQ(ann->parent(), &cart) << place.name;
      const Vec3 seat = ann->pos();
      ann.take_chat();

      switch (way) {
        case Way::gets_off:
          ann.rightclick(cart);
          EXPECT_EQ(ann->parent() == nullptr, place.room) << place.name;
          EXPECT_EQ(ann.take_chat().empty(), place.room) << place.name << ": the hint";
          break;
        case Way::taken_back:
          ann->controls.sneak = true;
          ann.punch(cart);
          ann->controls.sneak = false;
          break;
        case Way::leaves:
          ann.leave();
          ann = world.join("ann");
          break;
      }
      const auto trace = testing::Message() << place.name << ", way " << int(way) << ": at " << ann->pos().x << ' '
                                            << ann->pos().y << ' ' << ann->pos().z;
      if (!place.room) {
        EXPECT_EQ(ann->pos(), (way == Way::gets_off ? seat : Vec3{seat.x, -0.5, seat.z})) << trace;
      }
      ann->detach();
      world.step(8);
      EXPECT_FALSE(kRoom.contains(node_at(ann->pos()))) << trace;
      EXPECT_FALSE(kRoom.contains(node_at(raised(ann->pos(), 1.6)))) << trace;
      EXPECT_EQ(ann->hp(), 20) << trace;
      if (place.room) {
        EXPECT_EQ(ann->pos().y, -0.5) << trace << ": on the bridge";
      }
    }
  }
}

TEST_F(Carts, PoweredRailsCarryOneRoundBendsAndUphillAtFullSpeed) {
  lay({2, 0, 0}, {25, 0, 0}, "carts:powerrail");
  lay({25, 0, 1}, {25, 0, 9}, "carts:powerrail");
  for (int rise = 1; rise <= 4; ++rise) lay({25, rise, 9 + rise}, {25, rise, 9 + rise}, "carts:powerrail");
  lay({25, 4, 14}, {25, 4, 17});
  lay({15, 4, 17}, {24, 4, 17});
  Entity& cart = ride_off();
  world.step(2);
  EXPECT_NEAR(cart.velocity().x, 10, 0.5);
  world.step(8);
  EXPECT_EQ(node_at(cart.pos()), (NodePos{15, 4, 17}));
}

}  // namespace
}  // namespace hollowdeep
