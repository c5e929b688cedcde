/*
 * Checks the parts that go into a machine's components slots by how they change its runs. Each
 * test puts parts into machines, steps the world, and compares products, energy, fuel or the
 * "stress" number in the node's meta. Run counts matter, because a part may not act on a machine
 * that is still idle when a run begins.
 */
#include "mods/ampforge/components/clock.h"
#include "tests/mods/ampforge/machine_world.h"

namespace hollowdeep::ampforge {
namespace {

TEST(Overclock, EachOneAddsAStepOfProgressAndTenStressToAWorkingMachine) {
  MachineWorld world;
  world.build(kOrigin, "macerator");
  world.put("src", "default:coal 9");
  for (const int slot : {1, 3}) world.inventory(kOrigin).set("components", slot, "ampforge:overclock");
  // Without parts a macerator gains 5 progress a run and needs 20 a product. Five runs at 15 and a
  // first of at least 5 make four products, and stress counts the five working runs: 5 * 2 * 10 =
  // 100.
  world.run_powered(1 + 5);
  EXPECT_EQ(world.slot("dst").count, 4);
  EXPECT_EQ(world.meta(kOrigin).get_int("stress"), 100);
}

TEST(Overclock, BlowsAMachineUpInTwoHundredRunsUnlessAFanCoolsIt) {
  MachineWorld world;
  const NodePos cooled = kOrigin + kUp.times(2), mill = kOrigin - kUp.times(2);
  world.build(kOrigin, "batbox");
  world.build(cooled, "batbox");
  world.build(mill, "watermill");
  for (const NodePos pos : {kOrigin, cooled, mill}) world.put("components", "ampforge:overclock", pos);
  world.put("components", "ampforge:fan", cooled);
  // At 10 stress a run the unprotected box has 1990 here and reaches the limit of 2000 in the next
  // run. The fan takes off the same 10, and the mill, which has no water, gains none.
  world.step(199);
  EXPECT_TRUE(world.holds(kOrigin, "batbox"));
  world.step(1);
  EXPECT_EQ(world.node(kOrigin), "air");
  for (const NodePos pos : {cooled, mill}) EXPECT_EQ(world.meta(pos).get("stress"), "0");
}

TEST(Clocks, BuildOnEachOtherWithinARunAndStartAfreshInTheNext) {
  MachineWorld world;
  const auto halve = [](double time) { return time / 2; };
  ItemDef clock;
  clock.extras.set(components::clock_component(world.map(), {.clock_fueltime_effect = halve}));
  world.engine().items.register_craftitem("test:clock", clock);
  world.build(kOrigin, "generator_active");
  world.put("fuel", "default:coal 5");
  for (const int slot : {1, 2}) world.inventory(kOrigin).set("components", slot, "test:clock");
  // Coal burns for 40 seconds, which two clocks cut to 10, so 20 seconds use two of the five. A
  // single clock would use one, and halving that carried over from run to run would use far more.
  world.step(20);
  EXPECT_EQ(world.slot("fuel").count, 3);
  EXPECT_FALSE(world.meta(kOrigin).has("fueltime"));
}

TEST(Halt, StopsTheMachineButNotTheOtherComponents) {
  MachineWorld world;
  world.build(kOrigin, "macerator", 8);
  world.put("src", "default:coal");
  for (const char* name : {"halt", "fan", "mobile_solar_panel"}) world.put("components", cat("ampforge:", name));
  world.meta(kOrigin).set_int("stress", 100);
  // Nine runs in all: the panel adds nothing at midnight, then 1 a run at noon until the store is
  // full at 12. Meanwhile the fan takes 10 stress a run, from 100 down to 10.
  for (const auto& [time, energy] : {std::pair{0.0, 8}, {0.5, 11}, {0.5, 12}}) {
    world.engine().clock.set_time_of_day(time);
    world.step(3);
    EXPECT_EQ(world.energy(), energy);
  }
  EXPECT_EQ(world.slot("src").count, 1);
  EXPECT_EQ(world.meta(kOrigin).get_int("stress"), 10);
}

TEST(AirCompressor, TurnsACompressorToAirAndLeavesOtherMachinesAlone) {
  MachineWorld world;
  world.build(kOrigin, "compressor");
  world.put("components", "ampforge:air_compressor");
  world.put("src", "ampforge:ignis_dust");
  world.run_powered(20);
  EXPECT_EQ(world.slot("dst"), ItemStack());
  // The air cell comes one run later than the 20 runs a compressor needs for a gem.
  world.run_powered(1);
  EXPECT_EQ(world.slot("dst"), ItemStack("ampforge:air_cell"));
  EXPECT_TRUE(world.holds(kOrigin, "compressor_active"));
  world.step(1);
  // No refill comes before this run, so 6 is what two runs leave of 12.
  EXPECT_EQ(world.energy(), 6);
  EXPECT_TRUE(world.holds(kOrigin, "compressor"));

  world.build(kOrigin, "macerator");
  world.put("components", "ampforge:air_compressor");
  world.put("src", "default:coal");
  world.run_powered(4);
  EXPECT_EQ(world.slot("dst"), ItemStack("ampforge:coal_dust"));
}

TEST(Upgrade, CutsOlderNodesDownButKeepsASmallerStore) {
  MachineWorld world;
  world.build(kOrigin, "batbox", 9000);
  world.meta(kOrigin).set_int("max_energy", 9000);
  world.meta(kOrigin).set_int("max_psize", 512);
  // Limits in the meta above the batbox's own 3000 are dropped, and the surplus energy goes with
  // them.
  world.step(1);
  EXPECT_EQ(world.energy(), 3000);
  EXPECT_FALSE(world.meta(kOrigin).has("max_energy") || world.meta(kOrigin).has("max_psize"));

  world.build(kOrigin, "batbox");
  // A limit below 3000 stays in force: the battery holds 240, yet the store stops at 7.
  world.meta(kOrigin).set_int("max_energy", 7);
  world.put("discharge", "ampforge:re_battery 1 0 240");
  world.step(2);
  EXPECT_EQ(world.energy(), 7);
}

}  // namespace
}  // namespace hollowdeep::ampforge
