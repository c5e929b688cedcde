/*
 * Checks how generators make energy, whom they give it to and when they stop. A batbox at kStore
 * touches the generator at kOrigin, so energy passes without cables and can be read from the box's
 * meta. Tests leave the box out where the generator's own store matters. Time of day, liquids,
 * height and wind are set by hand, so that the output can be worked out exactly.
 */
#include "tests/mods/ampforge/machine_world.h"

namespace hollowdeep::ampforge {
namespace {

constexpr NodePos kStore = kOrigin + kNorth;

TEST(FuelGenerator, SendsTenASecondAndTakesItsFuelAtTheEndOfTheBurn) {
  MachineWorld world;
  world.build(kOrigin, "generator");
  world.build(kStore, "batbox");
  world.put("fuel", "default:coal");
  world.step(39);
  EXPECT_TRUE(world.holds(kOrigin, "generator_active"));
  // The coal stays in its slot while it burns and goes at the end, so a count of 1 does not mean
  // that the burn has yet to start.
  EXPECT_EQ(world.slot("fuel").count, 1);
  EXPECT_THAT(world.meta(kOrigin).get("formspec"), testing::HasSubstr("^[lowpart:5:textures_charge_fg.png]"));

  world.step(3);
  EXPECT_TRUE(world.holds(kOrigin, "generator"));
  EXPECT_EQ(world.slot("fuel"), ItemStack());
  // 40 seconds of burning at 10 a second.
  EXPECT_EQ(world.energy(kStore), 400);
}

TEST(FuelGenerator, KeepsWhatFindsNoTakerAndHandsItOutWhenIdle) {
  MachineWorld world;
  world.build(kOrigin, "generator");
  world.put("fuel", "default:coal");
  world.step(8);
  // Eight runs make more than this; 60 is as much as the generator can hold.
  EXPECT_EQ(world.energy(), 60);

  // Taking the fuel out stops the burn, so the box can get energy from the generator's store
  // alone, 10 a run.
  world.inventory(kOrigin).clear("fuel");
  world.build(kStore, "batbox");
  world.step(2);
  EXPECT_EQ(world.energy(), 40);
  EXPECT_EQ(world.energy(kStore), 20);
}

TEST(FuelGenerator, ChargesASingleRechargeableItemFirst) {
  // The battery needs 7 to go from 233 to its full 240, which leaves 3 of the 10 for the box. A
  // stack of two and a single-use battery take nothing, so the whole 10 passes on.
  MachineWorld world;
  for (const auto& [stack, meta, sent] : {std::tuple{"ampforge:re_battery 1 0 233", "240", 3},
                                          {"ampforge:re_battery 2", "", 10},
                                          {"ampforge:single_use_battery", "", 10}}) {
    world.build(kOrigin, "generator");
    world.build(kStore, "batbox");
    world.put("fuel", "default:coal");
    world.inventory(kOrigin).set("charge", 1, stack);
    world.step(1);
    EXPECT_EQ(world.slot("charge").meta, meta) << stack;
    EXPECT_EQ(world.energy(kStore), sent) << stack;
  }
}

TEST(Generators, AnOperationTimeOfZeroIsAnErrorAndNoLoop) {
  MachineWorld world;
  world.build(kOrigin, "watermill");
  world.meta(kOrigin).set_int("optime", 0);
  world.step(1);
  EXPECT_THAT(world.take_errors(), testing::ElementsAre(testing::HasSubstr(
                                       "ERROR: Optime equals 0, causing loop in ampforge:watermill at (0,4,0)")));
}

TEST(SolarPanel, WorksByDayOnly) {
  MachineWorld world;
  world.build(kOrigin, "solar_panel");
  // Both passes share one world, so still reading 5 after the night pass means that nothing was
  // added.
  for (const double time : {0.5, 0.0}) {
    world.engine().clock.set_time_of_day(time);
    world.step(5);
    EXPECT_EQ(world.energy(), 5) << time;
  }
}

TEST(Generators, CountTheLiquidAroundThem) {
  for (const auto& [generator, liquid, made] :
       {std::tuple{"watermill", "water", 25 * 10 / 52}, {"geothermal_generator", "lava", 3 * 10}}) {
    MachineWorld world;
    // The glass shell goes first so that the liquid cannot flow away. The box then replaces one of
    // the 26 sources around the generator, leaving 25: the watermill makes 250 / 52, or 4, in ten
    // seconds.
    world.fill(Area::around(kOrigin, 2), "default:glass");
    world.fill(Area::around(kOrigin, 1), cat("default:liquid_", liquid, "_source"));
    world.build(kOrigin, generator);
    world.build(kStore, "batbox");
    world.step(10);
    EXPECT_EQ(world.energy(kStore), made) << generator;
  }
}

TEST(Windmill, GainsSpeedWithHeightAndStressFromThirty) {
  MachineWorld world;
  const struct {
    int y, made;
    bool stressed;
  } mills[] = {{-20, 0, false}, {128, 14, false}, {129, 15, true}, {300, 30, true}};
  for (const auto& mill : mills) {
    // Using the height for x as well sets the mills at 128 and 129 diagonally apart, so neither
    // touches the other's box. They stand far from kOrigin and need areas of their own kept
    // active.
    const NodePos pos{mill.y, mill.y, 0};
    world.keep_active(Area::around(pos, 1));
    world.build(pos, "windmill");
    world.build(pos + kNorth, "batbox");
  }
  world.machines().wind_speed = 7;
  // Five seconds end before the next draw of the wind at twenty, so the speed of 7 holds
  // throughout.
  world.step(5);
  for (const auto& mill : mills) {
    const NodePos pos{mill.y, mill.y, 0};
    EXPECT_EQ(world.energy(pos + kNorth), mill.made) << mill.y;
    EXPECT_EQ(world.meta(pos).get_int("stress") > 0, mill.stressed) << mill.y;
    EXPECT_THAT(world.meta(pos).get("formspec"), testing::EndsWith("ampforge_wind_symbol.png]"));
  }
}

TEST(Windmill, CountsObstaclesAndDrawsTheWindEveryTwentySeconds) {
  MachineWorld world;
  world.build({0, 1, 0}, "windmill");
  EXPECT_EQ(world.meta({0, 1, 0}).get_int("obstacles"), 200);
  world.machines().wind_speed = 99;
  world.step(20);
  // Before the first count the mill assumes 200. The count then finds 81 nodes, one 9 by 9 layer
  // of ground, and one more, the mill itself.
  EXPECT_EQ(world.meta({0, 1, 0}).get_int("obstacles"), 81 + 1);
  EXPECT_LE(world.machines().wind_speed, 7);
}

}  // namespace
}  // namespace hollowdeep::ampforge
