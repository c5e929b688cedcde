#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

TEST(Boat, CarriesItsRowerToTheShoreAndIsNeverLost) {
  TestWorld world;
  auto ann = world.join("ann");
  world.fill({{2, -2, -3}, {20, -1, 3}}, "default:liquid_water_source");
  ann.place("boats:boat", {1, -1, 0});
  EXPECT_TRUE(world.entities("boats:boat").empty());

  ann.rightclick({3, -1, 0});
  Entity& boat = *world.entities("boats:boat").at(0);
  ann.rightclick(boat);
  ann->controls.up = true;
  world.step();
  EXPECT_NEAR(boat.velocity().x, 0.08, 1e-9);

  world.step(12);
  EXPECT_NEAR(ann->pos().x, 20.5, 1);
  EXPECT_LT(boat.velocity().x, 0.1);

  ann->inventory.set_slots("main", std::vector<ItemStack>(36, "default:cobble 99"));
  ann.punch(boat);
  EXPECT_EQ(ann->parent(), nullptr);
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("boats:boat"));
}

// A rower who left, or who was taken off by other means, frees the seat for whoever comes next.
TEST(Boat, ASeatThatItsRowerLeftIsFree) {
  TestWorld world;
  auto ann = world.join("ann");
  auto bob = world.join("bob");
  world.fill({{2, -2, -3}, {8, -1, 3}}, "default:liquid_water_source");
  ann.place("boats:boat", {3, -1, 0});
  Entity& boat = *world.entities("boats:boat").at(0);
  ann.rightclick(boat);
  ASSERT_EQ(ann->parent(), &boat);

  ann.leave();
  bob.rightclick(boat);
  EXPECT_EQ(bob->parent(), &boat);

  bob->detach();
  ann = world.join("ann");
  ann.rightclick(boat);
  EXPECT_EQ(ann->parent(), &boat);
}

// A boat goes along a canal under a bridge too low for its rower to sit up under. She is let off where she fits
// nearest: in the water beside the boat, or where it was once she took it, with her head under the bridge.
TEST(Boat, ARowerLetOffUnderALowBridgeIsPutWhereSheFits) {
  for (const bool taken : {false, true}) {
    TestWorld world;
    auto ann = world.join("ann");
    world.fill({{2, -2, 0}, {20, -1, 0}}, "default:liquid_water_source");
    world.fill({{8, 1, -3}, {20, 1, 3}}, "default:stone");  // one node above the water
    ann.place("boats:boat", {3, -1, 0});
    Entity& boat = *world.entities("boats:boat").at(0);
    ann.rightclick(boat);
    boat.set_pos({9, -0.5, 0});
    ASSERT_GT(ann->pos().y + 1.75, 0.5);  // her head in the bridge

    if (taken) {
      ann.punch(boat);
    } else {
      ann.rightclick(boat);
    }
    EXPECT_EQ(ann->parent(), nullptr) << taken;
    EXPECT_EQ(ann->pos(), (Vec3{taken ? 9.0 : 8.0, -1.25, 0})) << taken;
  }
}

// Placed beside the shore, a boat juts into it, and rows along it whether it heads straight along or partly into it.
TEST(Boat, RowsAlongTheShoreThatItIsLaunchedFrom) {
  for (const double degrees : {90, 120}) {
    TestWorld world;
    auto ann = world.join("ann");
    world.fill({{0, -1, -6}, {10, -1, 6}}, "default:liquid_water_source");
    ann.place("boats:boat", {0, -1, 0});
    Entity& boat = *world.entities("boats:boat").at(0);
    ann->set_look(degrees * kPi / 180, 0);
    ann.rightclick(boat);
    ann->controls.up = true;
    world.step(3);
    EXPECT_NEAR(boat.pos().x, 0, 1e-9) << degrees;
    EXPECT_GT(boat.pos().z, 1) << degrees;
  }
}

TEST(Boat, RisesSlowlyFromUnderWater) {
  TestWorld world;
  world.join("ann");
  world.fill({{2, -6, -3}, {8, -1, 3}}, "default:liquid_water_source");
  const Entity* boat = world.engine().objects.spawn("boats:boat", {5, -4, 0});
  world.step(1.5);
  EXPECT_GT(boat->pos().y, -2.5);
  EXPECT_LE(boat->velocity().y, 2);
}

}  // namespace
}  // namespace hollowdeep
