/*
 * Checks how storage units and transformers spend their energy each second, by comparing their
 * store with what their neighbours received. The totals are chosen so that a wrong side, order or
 * packet size changes them.
 */
#include "mods/ampforge/framework/records.h"
#include "tests/mods/ampforge/machine_world.h"

namespace hollowdeep::ampforge {
namespace {

TEST(StorageUnit, SendsOnePacketASecondThroughItsFront) {
  const NodePos fronts[] = {kEast, -kNorth, -kEast, kNorth};
  MachineWorld world;
  for (int facing = 0; facing < 4; ++facing) {
    for (const NodePos side : fronts) world.build(kOrigin + side, "hv_transformer");
    world.meta(kOrigin + fronts[facing]).set_int("send_hv", 1);
    world.set(kOrigin, "ampforge:batbox", facing);
    world.meta(kOrigin).set_int("energy", 40);
    // The first second sends a packet of 32 and leaves 8; the next sends those 8, though they are
    // less than a packet.
    world.step(1);
    EXPECT_EQ(world.energy(), 8) << facing;
    world.step(1);
    EXPECT_EQ(world.energy(kOrigin + fronts[facing]), 40) << facing;
  }
}

TEST(StorageUnit, ChargesThenSendsThenDischarges) {
  MachineWorld world;
  world.build(kOrigin, "batbox", 110);
  world.build(kOrigin + kEast, "batbox");
  world.put("charge", "ampforge:re_battery");
  world.put("discharge", "ampforge:re_battery 1 0 150");
  // The numbers fix the order. Charging takes 100 of 110, the remaining 10 go out, and only then
  // does the battery give 100. Discharging before sending would have let more than 10 out.
  world.step(1);
  EXPECT_EQ(world.slot("charge").meta, "100");
  EXPECT_EQ(world.energy(kOrigin + kEast), 10);
  EXPECT_EQ(world.slot("discharge").meta, "50");
  EXPECT_EQ(world.energy(), 100);
}

TEST(Transformer, StepsUpThroughItsFrontAndDownThroughTheRestOnASignal) {
  MachineWorld world;
  world.build(kOrigin, "lv_transformer", 128 + 32 + 32 + 31);
  world.build(kOrigin + kEast, "mfe_unit");
  world.build(kOrigin - kEast, "macerator");
  const Effector& effector = *world.map().def(kOrigin).extras.find<Effector>();
  world.step(1);
  EXPECT_EQ(world.energy(kOrigin + kEast), 128);
  EXPECT_EQ(world.energy(kOrigin - kEast), 0);

  effector.action_on(kOrigin);
  // From 95, one packet of 32 is paid although the macerator has room for only 12; in the next
  // second it is full and nothing is paid.
  world.step(2);
  EXPECT_EQ(world.energy(kOrigin - kEast), 12);
  EXPECT_EQ(world.energy(), 32 + 31) << "a whole packet is paid, and none for a full machine";

  world.lay(kOrigin + kUp);
  world.step(2);
  EXPECT_EQ(world.energy(), 31) << "a dead end is paid too, but never less than a packet";

  const int before = world.energy(kOrigin + kEast);
  effector.action_off(kOrigin);
  world.step(1);
  // Stepping up has no such minimum: the 31 that were too few to go down leave through the front.
  EXPECT_EQ(world.energy(kOrigin + kEast), before + 31);
}

}  // namespace
}  // namespace hollowdeep::ampforge
