/*
 * Checks cable nodes, whose names end in six binary digits, one for each side a cable can reach
 * towards. The first test reads registered definitions, the second has a player place and dig so
 * that the digits follow the neighbours, and the third runs energy through a detector. That last
 * circuit is set straight into the map, so it must be scanned before the first run to join up.
 */
#include "mods/ampforge/network/cable_shapes.h"
#include "tests/mods/ampforge/machine_world.h"

namespace hollowdeep::ampforge {
namespace {

TEST(Cables, EveryShapeIsRegisteredAndDropsItsItemForm) {
  TestWorld world;
  const Items& items = world.engine().items;
  // Six binary digits give 64 shapes, so 896 definitions are 14 families with a full set each.
  EXPECT_EQ(std::ranges::count_if(items.all_nodes(), [](const NodeDef* def) { return is_cable(*def); }), 896);

  const NodeDef& bent = *items.find_node("ampforge:hv_cable2_100100");
  EXPECT_EQ(bent.description, "2xIns. HV cable (100100)... You hacker, you.");
  const double half = 5.0 / 16;
  // The first digit is the side towards negative x and the fourth the upward one, so 100100 gives
  // a box out to x = -0.5 and another up to y = 0.5.
  EXPECT_THAT(bent.node_box.fixed, testing::ElementsAre(Box{{-0.5, -half, -half}, {half, half, half}},
                                                        Box{{-half, -half, -half}, {half, 0.5, half}}));
  EXPECT_THAT(items.node_drops(bent.name, "", world.engine().random),
              testing::ElementsAre("ampforge:hv_cable2_000000"));
  EXPECT_THAT(items.node_drops("ampforge:detector_cable_on_110000", "", world.engine().random),
              testing::ElementsAre("ampforge:detector_cable_off_000000"));
}

TEST(Cables, ReachForWhatIsPlacedAndLetGoOfWhatIsDug) {
  MachineWorld world;
  auto ann = world.join("ann");
  ann.place("ampforge:splitter_cable_000000", {3, -1, 0});
  EXPECT_TRUE(world.holds({3, 0, 0}, "splitter_cable_000000"));

  ann.place("ampforge:gold_cable0_000000", {4, -1, 0});
  ann.place("ampforge:batbox", {3, -1, -1});
  // Digits two and five are positive x, where the gold cable lies, and negative z, where the
  // batbox stands.
  EXPECT_TRUE(world.holds({3, 0, 0}, "splitter_cable_010010"));
  EXPECT_TRUE(world.holds({4, 0, 0}, "gold_cable0_100000"));
  EXPECT_EQ(world.meta({3, 0, 0}).get_int("c"), 1);

  ann.dig({3, 0, -1});
  EXPECT_TRUE(world.holds({3, 0, 0}, "splitter_cable_010000"));
  ann.dig({4, 0, 0});
  world.step();
  EXPECT_TRUE(world.holds({3, 0, 0}, "splitter_cable_000000"));
}

TEST(Cables, ADetectorShowsAndSignalsWhatItPassedOn) {
  MachineWorld world;
  std::string signals;
  world.machines().receptor_on = [&](NodePos) { signals += '1'; };
  world.machines().receptor_off = [&](NodePos) { signals += '0'; };
  const NodePos detector = kOrigin + kEast;
  world.build(kOrigin, "batbox", 40);
  world.lay(detector, "detector_cable_off");
  world.lay(detector + kEast);
  world.build(detector + kEast.times(2), "mfe_unit");
  world.lay(kOrigin + kUp.times(3), "detector_cable_on");
  cable_scanforobjects(world.map(), detector);

  world.step(1);
  EXPECT_EQ(world.meta(detector).get_int("current"), 32);
  world.step(1);
  EXPECT_TRUE(world.holds(detector, "detector_cable_on_110000"));
  world.step(2);
  EXPECT_TRUE(world.holds(detector, "detector_cable_off_110000"));
  // The signal trails the energy by a run: 40 leaves the store as 32 and then 8, which reads 0, 1,
  // 1, 0 over the four runs.
  EXPECT_EQ(signals, "0110");
  EXPECT_TRUE(world.holds(kOrigin + kUp.times(3), "detector_cable_on_000000")) << "a lone one is not visited";
}

}  // namespace
}  // namespace hollowdeep::ampforge
