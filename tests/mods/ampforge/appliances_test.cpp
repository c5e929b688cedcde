#include "mods/ampforge/appliances/shaft.h"
#include "tests/mods/ampforge/machine_world.h"

namespace hollowdeep::ampforge {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(IronFurnace, LightsFuelOnlyToCookAndHoldsBackWhatHasNoRoom) {
  MachineWorld world;
  world.build(kOrigin, "iron_furnace");
  world.put("fuel", "default:coal 2");
  world.step(2);
  EXPECT_EQ(world.slot("fuel").count, 2);

  world.put("src", "ampforge:iron_dust 9");
  world.step(1);
  EXPECT_EQ(world.meta(kOrigin).get("infotext"), "iron furnace active");
  EXPECT_THAT(world.meta(kOrigin).get("formspec"), HasSubstr("lowpart:97.625:"));
  world.step(11);
  EXPECT_EQ(world.slot("dst"), "default:iron_ingot 5");

  world.inventory(kOrigin).set_slots("dst", std::vector<ItemStack>(4, "default:dirt"));
  world.step(10);
  EXPECT_EQ(world.slot("src").count, 4);
  world.inventory(kOrigin).clear("dst");
  world.step(1);
  EXPECT_EQ(world.slot("dst"), "default:iron_ingot");

  world.step(30);
  EXPECT_TRUE(world.holds(kOrigin, "iron_furnace"));
  EXPECT_EQ(world.slot("fuel").count, 1);
}

TEST(IronFurnace, LetsAProductGoStraightBackIn) {
  MachineWorld world;
  auto ann = world.join("ann");
  world.build(kOrigin, "iron_furnace");
  world.put("dst", "default:iron_ingot 2");
  ann.rightclick(kOrigin);
  EXPECT_EQ(ann.move(node_slot(kOrigin, "dst"), node_slot(kOrigin, "fuel")), 0);
  EXPECT_EQ(ann.move(node_slot(kOrigin, "dst"), node_slot(kOrigin, "src")), 2);
  EXPECT_EQ(ann.move(node_slot(kOrigin, "src"), node_slot(kOrigin, "dst")), 0);
}

TEST(Hospital, HealsEveryoneNearForOnePriceFromItsDischargeSlot) {
  MachineWorld world;
  std::vector<TestPlayer> players{world.join("ann"), world.join("bob"), world.join("cid")};
  constexpr NodePos kWard{0, 0, 1};
  players[1].go_to({2, -0.5, 1});
  players[2].go_to({4, -0.5, 1});
  world.build(kWard, "hospital", 79);
  for (TestPlayer& player : players) {
    player->set_hp(10);
    world.default_().food_level[player.name()] = 10;  // too hungry to heal unaided
  }
  world.step(6);
  EXPECT_EQ(world.meta(kWard).get_float("stime"), 0);

  world.put("discharge", "ampforge:single_use_battery", kWard);
  world.step(30);
  EXPECT_EQ(players[0]->hp(), 10);
  world.step(3);
  EXPECT_THAT((std::array{players[0]->hp(), players[1]->hp(), players[2]->hp()}), ElementsAre(11, 11, 10));
  EXPECT_EQ(world.energy(kWard), 11);
}

TEST(Hospital, DoesNotTreatTheDead) {
  MachineWorld world;
  auto ann = world.join("ann");
  ann.go_to({1, -0.5, 1});
  constexpr NodePos kWard{0, 0, 1};
  world.build(kWard, "hospital", 120);
  world.meta(kWard).set_float("stime", 10);
  // Node rules run after delayed calls and before the next respawn.
  for (int step = 1; step <= 30; ++step) world.engine().after(step * 0.1, [&] { ann->set_hp(0); });
  world.step(3);
  EXPECT_TRUE(world.meta(kWard).has("active"));
  EXPECT_EQ(world.energy(kWard), 120);
}

TEST(Medpack, GivesEightHitPoints) {
  MachineWorld world;
  auto ann = world.join("ann");
  world.default_().food_level["ann"] = 10;
  ann->set_hp(5);
  ann.wield("ampforge:medpack");
  ann.use();
  EXPECT_EQ(ann->hp(), 13);
  EXPECT_TRUE(ann->inventory.is_empty("main"));
}

// The miner stands on the stone.
class Miner : public testing::Test {
 protected:
  static constexpr NodePos kMiner{0, 0, 0};

  void fit(const ItemStack& drill, const ItemStack& scanner = {}) {
    world.build(kMiner, "miner");
    world.put("pipe", {kMiningPipe, 10}, kMiner);
    world.put("drill", drill, kMiner);
    world.put("scanner", scanner, kMiner);
  }

  // Returns the energy that the runs took.
  int run(int runs) {
    int spent = 0;
    for (; runs > 0; --runs) {
      world.meta(kMiner).set_int("energy", 240);
      world.step(1);
      spent += 240 - world.energy(kMiner);
    }
    return spent;
  }

  int pipes_left() { return world.slot("pipe", kMiner).count; }

  MachineWorld world;
};

TEST_F(Miner, DigsDownEveryFifthRunAndPullsBackWithoutItsDrill) {
  fit("zutools:drill_discharged");
  EXPECT_EQ(run(4), 0);
  EXPECT_EQ(run(6), 80);
  EXPECT_TRUE(world.holds(kMiner.below(2), "mining_pipe"));
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:cobble", "default:cobble"));

  world.inventory(kMiner).set("pipe", 1, {kMiningPipe, 98});
  world.inventory(kMiner).clear("drill");
  run(1);
  EXPECT_EQ(pipes_left(), 99);
  EXPECT_EQ(world.dropped_items().back(), kMiningPipe);
  EXPECT_EQ(world.node(kMiner.below(2)), "air");
}

TEST_F(Miner, BendsTowardsTheFirstOreAndFillsAChestThatHasRoom) {
  for (const NodePos chest : {kNorth, kEast}) {
    world.map().set(chest, "default:chest");
    world.inventory(chest).set_size("main", 2);
  }
  world.inventory(kNorth).set_slots("main", {"default:dirt", "default:dirt"});
  world.set({1, -1, 0}, "default:gold");
  world.set({-2, -1, 1}, "default:iron");
  fit("zutools:diamond_drill", "ampforge:od_scanner");

  EXPECT_EQ(run(6), 6 * 40 + 3 * 60);
  EXPECT_TRUE(world.holds({-2, -1, 0}, "mining_pipe"));
  run(2);
  EXPECT_EQ(pipes_left(), 10);
  EXPECT_THAT(world.inventory(kEast).slots("main"), ElementsAre("default:cobble 3", "default:iron_lump"));
}

TEST_F(Miner, WaitsForEnergyWithoutGoingBelowZero) {
  fit("zutools:drill", "ampforge:ov_scanner");
  world.meta(kMiner).set_int("energy", 70);
  world.step(9);
  EXPECT_EQ(world.energy(kMiner), 0);
  EXPECT_EQ(pipes_left(), 10);
  EXPECT_EQ(run(1), 100);
}

TEST_F(Miner, WaitsAtUnloadedGround) {
  fit("zutools:diamond_drill");
  for (NodePos pos = kMiner.below(); world.map().is_loaded(pos); pos = pos.below()) world.map().set(pos, kMiningPipe);
  EXPECT_EQ(run(4), 0);
  EXPECT_EQ(pipes_left(), 10);
}

TEST_F(Miner, ThatDigsItselfAwayLeavesNothingOnThePipe) {
  fit("zutools:diamond_drill");
  world.set(kMiner.above(), kMiningPipe);
  run(2);
  EXPECT_TRUE(world.holds(kMiner, "mining_pipe"));
  EXPECT_FALSE(world.meta(kMiner).has("formspec") || world.meta(kMiner).has("stime"));
}

TEST_F(Miner, SlotsTakeOnlyTheirOwnItems) {
  auto ann = world.join("ann");
  world.build(kOrigin, "miner");
  ann.rightclick(kOrigin);
  const std::pair<const char*, const char*> kHomes[] = {
      {"ampforge:mining_pipe", "pipe"}, {"zutools:drill", "drill"}, {"ampforge:ov_scanner", "scanner"}};
  for (const auto& [item, home] : kHomes) {
    for (const auto& [other, list] : kHomes) {
      ann.wield(item);
      EXPECT_EQ(ann.move({"main", 1}, node_slot(kOrigin, list)), item == other) << item << " into " << list;
    }
  }
}

}  // namespace
}  // namespace hollowdeep::ampforge
