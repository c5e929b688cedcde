/*
 * Flies ann with a jetpack in the armour slot, or as a ghost without one. Rising and gliding show
 * as gravity of -0.4 and 0.4 with speed 1.2, and both go back to 1 when flight ends.
 */
#include "mods/default/functions/charge.h"
#include "tests/mods/survival/survival_world.h"

namespace hollowdeep {
namespace {

struct Jetpack : testing::Test, SurvivalWorld {
  void strap_on(int charge) { ann->inventory.set("armour", 1, {"jetpack:jet", 1, 0, cat(charge)}); }
  int charge() const { return charge::get_charge(ann->inventory.get("armour", 1)); }

  void expect_physics(double gravity, double speed) const {
    EXPECT_DOUBLE_EQ(ann->physics.gravity, gravity);
    EXPECT_DOUBLE_EQ(ann->physics.speed, speed);
  }
};

TEST_F(Jetpack, CostsNothingOnTheGroundThenRisesAndGlides) {
  strap_on(1000);
  step(1);
  expect_physics(1, 1);
  EXPECT_EQ(charge(), 1000);

  ann->controls.jump = true;
  step(2);
  expect_physics(-0.4, 1.2);
  EXPECT_GT(ann->pos().y, 5);

  const int before = charge();
  ann->controls.jump = false;
  step();
  expect_physics(0.4, 1.2);
  // Gliding costs 2 a step.
  EXPECT_EQ(charge(), before - 2);
  EXPECT_GT(ann->inventory.get("armour", 1).wear, 0);

  ann->inventory.clear("armour");
  step();
  expect_physics(1, 1);
}

TEST_F(Jetpack, GivesOutAtItsReserve) {
  strap_on(12);
  ann.go_to({0, 20, 0});
  ann->controls.jump = true;
  step();
  expect_physics(-0.4, 1.2);
  step();
  expect_physics(1, 1);
  // The first step took 5 of the 12. The 7 left are too few to fly on, and they are kept.
  EXPECT_EQ(charge(), 7);
}

TEST_F(Jetpack, AGhostFliesWithoutOneUpToTheCeiling) {
  d().isghost.set("ann");
  ann.go_to({0, 120, 0});
  step();
  expect_physics(0.4, 1.2);

  ann.go_to({0, 130, 0});
  step();
  expect_physics(1, 1);
}

TEST_F(Jetpack, ARejoinInFlightLeavesTheSpeedRight) {
  strap_on(1000);
  ann.go_to({0, 50, 0});
  step();
  rejoin();
  // Speed must be 1.2 and not 1.44, which a second factor on top of the first would give.
  expect_physics(0.4, 1.2);
}

}  // namespace
}  // namespace hollowdeep
