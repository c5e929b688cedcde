/*
 * Checks how a packet travels from a source through cables to a consumer, and what blasts do on
 * the way. Most tests call the send functions directly and compare the returned amount with what
 * the consumers hold; others let a machine run its own cycle, since it must cope with its packet
 * coming back or destroying it. An empty result means that nobody took the packet, while 0 means
 * that it was taken and lost, and a source has to tell the two apart.
 */
#include "mods/ampforge/network/transport.h"

#include "mods/ampforge/network/blast.h"
#include "tests/mods/ampforge/machine_world.h"

namespace hollowdeep::ampforge {
namespace {

TEST(Transport, ASourceSendsIntoTheFirstNeighbourThatTakesPart) {
  MachineWorld world;
  world.build(kOrigin + kNorth, "macerator", 12);
  world.build(kOrigin - kNorth, "macerator");
  // The macerator to the north is full at 12, so it takes no part and the packet stays with the
  // source.
  EXPECT_EQ(send_packet(world.machines(), kOrigin, kNorth, 5), std::nullopt);
  EXPECT_EQ(send_packet_alldirs(world.machines(), kOrigin, 5), 5);

  world.lay(kOrigin + kNorth);
  EXPECT_EQ(send_packet_alldirs(world.machines(), kOrigin, 5), 0) << "a dead end still takes the packet";
  EXPECT_EQ(world.energy(kOrigin - kNorth), 5);
}

TEST(Transport, WhatDoesNotFitGoesOnFromTheSourceButNeverBack) {
  MachineWorld world;
  world.build(kOrigin + kNorth, "macerator", 5);
  world.build(kOrigin - kNorth, "macerator");
  world.build(kOrigin + kUp, "macerator");
  // The north macerator has room for 7 of the 10. The other 3 go up, and not south, because that
  // lies opposite to the way the packet was first sent.
  EXPECT_EQ(send_packet_alldirs(world.machines(), kOrigin, 10), 10);
  EXPECT_EQ(world.energy(kOrigin + kNorth), 12);
  EXPECT_EQ(world.energy(kOrigin + kUp), 3);
  EXPECT_EQ(world.energy(kOrigin - kNorth), 0);
}

TEST(Transport, ConsumersOnOneCableTakeTurnsWithAnExtraChoiceBetween) {
  MachineWorld world;
  const NodePos cable = kOrigin + kEast;
  const NodePos consumers[] = {cable + kNorth, cable - kNorth, cable + kUp};
  world.lay(cable);
  for (const NodePos pos : consumers) world.build(pos, "batbox");

  std::string order;
  for (int packet = 0; packet < 6; ++packet) {
    send_packet(world.machines(), kOrigin, kEast, 1);
    for (int i = 0; i < 3; ++i) {
      if (world.energy(consumers[i]) > 0) order += char('A' + i);
      // Emptied after each packet, so that a letter stands for the packet just sent and not for an
      // earlier one.
      world.meta(consumers[i]).set_int("energy", 0);
    }
  }
  // The turn moves on by two among three consumers: first, third, second, then the first again.
  EXPECT_EQ(order, "ACBACB");
}

TEST(Transport, BranchesAlternate) {
  MachineWorld world;
  const NodePos fork = kOrigin + kEast;
  world.lay(fork);
  for (const NodePos way : {kNorth, -kNorth}) {
    world.lay(fork + way);
    world.build(fork + way.times(2), "batbox");
  }
  // Powers of two, so that each sum tells which packets went where: 5 is 1 + 4 and 10 is 2 + 8.
  for (const int amount : {1, 2, 4, 8}) send_packet(world.machines(), kOrigin, kEast, amount);
  EXPECT_EQ(world.energy(fork + kNorth.times(2)), 5);
  EXPECT_EQ(world.energy(fork - kNorth.times(2)), 10);
}

TEST(Transport, LossesBelowOneVanishAndAnOverloadedCableMeltsAfterwards) {
  // Three cables of hv_cable0 cost 3 in all, so 10 arrives as 7 and 2 as nothing. The loss of
  // hv_cable1 stays below one over the same way and costs nothing. An overloaded line still
  // delivers the whole packet before all three of its cables go.
  const struct {
    std::string_view family;
    int sent, arrives;
    bool melts;
  } cases[] = {{"hv_cable0", 10, 7, false},      {"hv_cable0", 2, 0, false},      {"hv_cable1", 10, 10, false},
               {"copper_cable0", 32, 32, false}, {"copper_cable0", 40, 40, true}, {"tin_cable0", 6, 6, true}};
  MachineWorld world;
  for (const auto& each : cases) {
    SCOPED_TRACE(cat(each.family, ' ', each.sent));
    for (int x = 1; x <= 3; ++x) world.lay(kOrigin + kEast.times(x), each.family);
    world.build(kOrigin + kEast.times(4), "mfe_unit");
    EXPECT_EQ(send_packet(world.machines(), kOrigin, kEast, each.sent), each.arrives);
    EXPECT_EQ(world.energy(kOrigin + kEast.times(4)), each.arrives);
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(world.node(kOrigin + kEast.times(x)) == "air", each.melts);
  }
}

TEST(Transport, ALossWrittenIntoACablesMetaNeverMakesEnergy) {
  MachineWorld world;
  world.lay(kOrigin + kEast, "hv_cable1");
  world.build(kOrigin + kEast.times(2), "mfe_unit");
  // A negative loss counts as none, and one far beyond the range of an int takes the whole packet
  // but no more.
  for (const auto& [loss, arrives] : {std::pair{"-1e9", 10}, {"2", 8}, {"1e300", 0}}) {
    world.meta(kOrigin + kEast).set("current_loss", loss);
    world.meta(kOrigin + kEast.times(2)).set_int("energy", 0);
    EXPECT_EQ(send_packet(world.machines(), kOrigin, kEast, 10), arrives) << loss;
  }
}

TEST(Transport, ALoopEndsTheWalkAndAClosedSplitterStopsIt) {
  MachineWorld world;
  const NodePos first = kOrigin + kEast;
  // Four cables in a square, with no consumer: the walk must notice that it has come round, or it
  // would not return.
  for (const NodePos offset : {NodePos{}, kEast, kNorth, kEast + kNorth}) world.lay(first + offset);
  EXPECT_EQ(send_packet(world.machines(), kOrigin, kEast, 5), 0);

  world.lay(first, "splitter_cable");
  world.build(kOrigin, "batbox");
  EXPECT_EQ(send_packet(world.machines(), kOrigin, kEast, 5), 5) << "a splitter also offers the way back";
  // A closed splitter still takes the packet, so the result is 0 and not empty.
  world.meta(first).set_int("c", 0);
  EXPECT_EQ(send_packet(world.machines(), kOrigin, kEast, 5), 0);
}

TEST(Transport, ALoopThatFeedsTheSenderMakesNoEnergy) {
  MachineWorld world;
  world.build(kOrigin, "batbox", 100);
  // The packet leaves through the east side and comes back in from the north while the batbox is
  // still sending. The payment and the return must both count, or the total would drift from 100.
  for (const NodePos offset : {kEast, kEast + kNorth, kNorth}) world.lay(kOrigin + offset);
  world.step(3);
  EXPECT_EQ(world.energy(), 100);
}

TEST(Transport, AnOversizePacketBlowsUpEvenAFullConsumerAndLeavesNothingBehind) {
  MachineWorld world;
  const NodePos cable = kOrigin + kEast, machine = cable + kEast;
  world.lay(cable, "gold_cable0");
  world.lay(cable + kUp, "gold_cable0");
  world.build(machine, "macerator", 12);
  world.set(machine + kNorth, "default:stone");
  world.set(machine + kNorth + kEast, "default:stone");
  world.map().set(machine + kEast, "gone:unknown");

  // 32 is the most that a macerator takes, and even when it is full one unit more sets it off.
  send_packet(world.machines(), kOrigin, kEast, 32);
  EXPECT_TRUE(world.holds(machine, "macerator"));
  EXPECT_EQ(send_packet(world.machines(), kOrigin, kEast, 33), 33);
  for (const NodePos gone : {cable, machine, machine + kNorth}) {
    EXPECT_EQ(world.node(gone), "air");
    EXPECT_TRUE(world.meta(gone).empty());
  }
  // The blast reaches the direct neighbours only. Above the machine it leaves gas instead of air,
  // a node of unknown kind stays, and so does the stone on the diagonal.
  EXPECT_EQ(world.node(machine + kUp), "zubucket:CO2_source");
  EXPECT_EQ(world.node(machine + kEast), "gone:unknown");
  EXPECT_EQ(world.node(machine + kNorth + kEast), "default:stone");
}

// What the machines and chests that a blast removes held lies where they stood, as when they are dug.
TEST(Transport, ABlastSpillsWhatTheMachinesAndChestsThatItRemovesHeld) {
  for (const bool oversize : {true, false}) {
    SCOPED_TRACE(oversize ? "an oversize packet" : "a machine's stress");
    MachineWorld world;
    const NodePos cable = kOrigin + kEast, machine = cable + kEast, chest = machine + kNorth;
    world.lay(cable, "gold_cable0");
    world.build(machine, "macerator");
    world.put("src", "default:diamond 4", machine);
    world.put("dst", "default:gold_ingot 9", machine);
    world.put("components", "ampforge:overclock", machine);
    world.set(chest, "default:chest");
    world.inventory(chest).add("main", "default:diamond 10");

    if (oversize) {
      send_packet(world.machines(), kOrigin, kEast, 33);
    } else {
      // Far above what a machine stands. This blast removes the machine alone, while the oversize
      // packet takes the chest beside it as well, so only there do the ten diamonds fall out.
      world.meta(machine).set_int("stress", 1'000'000);
      world.step(1);
    }
    EXPECT_EQ(world.node(machine), "air");
    // A superset, because the machine itself may drop too, by chance.
    EXPECT_THAT(world.dropped_items(),
                testing::IsSupersetOf({"default:diamond 4", "default:gold_ingot 9", "ampforge:overclock"}));
    EXPECT_EQ(std::ranges::count(world.dropped_items(), "default:diamond 10"), oversize ? 1 : 0);
    EXPECT_EQ(world.node(chest) == "default:chest", !oversize);
  }
}

TEST(Transport, ARunEndsWhenItsOwnPacketBlowsTheSourceUp) {
  MachineWorld world({.without = {"breakdown"}});  // which marks every new node, air included
  for (const char* source : {"generator", "mfe_unit", "lv_transformer", "mv_transformer"}) {
    SCOPED_TRACE(source);
    world.build(kOrigin, source, 128);
    world.put("fuel", "default:coal");
    world.put("components", "ampforge:fan");
    world.meta(kOrigin).set_int("send_mv", 1);
    // Neighbours on two sides, so that a transformer meets one whether it sends through its front
    // or through the rest. With a limit of 5, the packet that the source sends is too large for
    // either.
    for (const NodePos way : {kEast, kNorth}) {
      world.build(kOrigin + way, "lv_transformer");
      world.meta(kOrigin + way).set_int("max_psize", 5);
    }
    world.step(1);
    EXPECT_FALSE(world.node(kOrigin).starts_with("ampforge:"));
    // A run that went on after its packet would write its results into the cell it no longer owns.
    EXPECT_THAT(world.meta(kOrigin).fields(), testing::IsEmpty());
  }
}

TEST(Blast, DropsTheNodeFourTimesInTenAndLeavesUnloadedLandAlone) {
  MachineWorld world;
  for (int i = 0; i < 200; ++i) blast(world.engine(), {5000, 0, 0});
  EXPECT_THAT(world.dropped_items(), testing::IsEmpty());

  for (int i = 0; i < 200; ++i) {
    world.build(kOrigin, "batbox");
    blast(world.engine(), kOrigin);
  }
  // 200 times 0.4 is 80, with a standard deviation of about 7, so a margin of 25 hardly ever fails
  // by chance.
  EXPECT_NEAR(std::ranges::count(world.dropped_items(), "ampforge:batbox"), 80, 25);
}

}  // namespace
}  // namespace hollowdeep::ampforge
