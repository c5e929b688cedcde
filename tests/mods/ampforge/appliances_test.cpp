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
  const auto healed = std::find_if(world.events.rbegin(), world.events.rend(), [](const Event& event) {
    return event.type == Event::Type::hp && event.player == "ann";
  });
  ASSERT_NE(healed, world.events.rend());
  EXPECT_EQ(std::tuple(healed->name, healed->text, healed->change), std::tuple("healing", "ampforge:hospital", 1));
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

// The miner stands on the stone. It digs for ann, who stands out of reach of what it drops.
class Miner : public testing::Test {
 protected:
  static constexpr NodePos kMiner{0, 0, 0};

  void fit(const ItemStack& drill, const ItemStack& scanner = {}) {
    world.join("ann").go_to({30, -0.5, 30});
    world.build(kMiner, "miner");
    world.meta(kMiner).set("builder", "ann");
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

// Its own slots hold things, so its placer could not dig it by hand either.
TEST_F(Miner, ThatWouldDigItselfAwayStaysWithItsDrill) {
  fit("zutools:diamond_drill");
  world.set(kMiner.above(), kMiningPipe);
  run(2);
  EXPECT_TRUE(world.holds(kMiner, "miner"));
  EXPECT_EQ(world.slot("drill", kMiner), "zutools:diamond_drill");
  EXPECT_EQ(pipes_left(), 10);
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

// Bob places a miner on top of `under` by hand, sneaking so as not to open what is there, and fits it out.
NodePos place_miner(MachineWorld& world, TestPlayer& bob, NodePos under) {
  bob->controls.sneak = true;
  bob.place({"ampforge:miner"}, under);
  bob->controls.sneak = false;
  world.put("pipe", {kMiningPipe, 10}, under.above());
  world.put("drill", {"zutools:diamond_drill"}, under.above());
  return under.above();
}

void run_miner(MachineWorld& world, NodePos miner, int runs = 3) {
  for (; runs > 0; --runs) {
    world.meta(miner).set_int("energy", 240);
    world.step(1);
  }
}

// What lies under bob's miner, and whether bob could dig it there by hand.
struct Underneath {
  const char* what;
  std::function<NodePos(MachineWorld&, TestPlayer& ann, TestPlayer& bob)> set_up;  // gives the miner
  bool dug;
};

constexpr NodePos kChest{6, 0, 0}, kStone{6, -1, 0}, kDeep{6, -60, 0};

TEST(MinerOfAnotherPlayer, DigsOnlyWhatItsPlacerMayDigThere) {
  const Underneath kCases[] = {
      {"stone", [](auto& world, auto&, auto& bob) { return place_miner(world, bob, kStone); }, true},
      {"stone, with bob away",
       [](auto& world, auto&, auto& bob) {
         const NodePos miner = place_miner(world, bob, kStone);
         bob.leave();
         return miner;
       },
       true},
      {"stone, once bob may no longer interact",
       [](auto& world, auto&, auto& bob) {
         const NodePos miner = place_miner(world, bob, kStone);
         world.engine().access.revoke("bob", "interact");
         return miner;
       },
       false},
      {"ann's locked chest of diamonds",
       [](auto& world, auto& ann, auto& bob) {
         ann.place({"default:chest_locked"}, kStone);
         world.inventory(kChest).add("main", "default:diamond 50");
         return place_miner(world, bob, kChest);
       },
       false},
      {"ann's empty locked chest",
       [](auto& world, auto& ann, auto& bob) {
         ann.place({"default:chest_locked"}, kStone);
         return place_miner(world, bob, kChest);
       },
       false},
      {"ann's beacon",
       [](auto& world, auto& ann, auto& bob) {
         ann.place({"default:beacon_off"}, kStone);
         return place_miner(world, bob, kChest);
       },
       false},
      {"stone 6 nodes from a reincarnator",
       [](auto& world, auto&, auto& bob) {
         world.set({12, -1, 0}, "ghosts:reincarnator");
         return place_miner(world, bob, kStone);
       },
       false},
      {"stone below the depths that bob has opened",
       [](auto& world, auto&, auto&) {
         world.keep_active(Area::around(kDeep, 2));
         world.build(kDeep.above(), "miner");
         world.meta(kDeep.above()).set("builder", "bob");
         world.put("pipe", {kMiningPipe, 10}, kDeep.above());
         world.put("drill", {"zutools:diamond_drill"}, kDeep.above());
         return kDeep.above();
       },
       false},
      {"stone, under a miner that no player placed",
       [](auto& world, auto&, auto&) {
         world.build(kStone.above(), "miner");
         world.put("pipe", {kMiningPipe, 10}, kStone.above());
         world.put("drill", {"zutools:diamond_drill"}, kStone.above());
         return kStone.above();
       },
       false},
  };
  for (const Underneath& under : kCases) {
    SCOPED_TRACE(under.what);
    MachineWorld world;
    auto ann = world.join("ann");
    auto bob = world.join("bob");
    const NodePos miner = under.set_up(world, ann, bob);
    ASSERT_TRUE(world.holds(miner, "miner"));
    const std::string before = world.node(miner.below());

    run_miner(world, miner);
    EXPECT_EQ(world.holds(miner.below(), "mining_pipe"), under.dug);
    EXPECT_EQ(world.slot("pipe", miner).count, under.dug ? 9 : 10);
    if (!under.dug) {
      EXPECT_EQ(world.node(miner.below()), before);
    }
  }
}

TEST(MinerOfAnotherPlayer, SpillsWhatAChestOrFurnaceHeld) {
  MachineWorld world;
  auto ann = world.join("ann");
  auto bob = world.join("bob");
  ann.place({"default:furnace"}, {6, -1, 0});
  world.inventory({6, 0, 0}).add("src", "default:cobble 5");
  ann.place({"default:chest"}, {-6, -1, 0});
  world.inventory({-6, 0, 0}).add("main", "default:diamond 7");

  const NodePos miners[] = {place_miner(world, bob, {6, 0, 0}), place_miner(world, bob, {-6, 0, 0})};
  for (const NodePos miner : miners) run_miner(world, miner);
  for (const NodePos miner : miners) EXPECT_TRUE(world.holds(miner.below(), "mining_pipe"));
  EXPECT_THAT(world.dropped_items(),
              testing::IsSupersetOf({"default:cobble 5", "default:diamond 7", "default:furnace"}));
}

// Anyone may fit out ann's miner, but pipes that bob lays from it do not lead it to dig for ann where bob likes.
TEST(MinerOfAnotherPlayer, GoesNoFurtherAlongPipesThatAnotherPlayerLaid) {
  constexpr NodePos kAnnsMiner{0, 0, 0}, kAnnsChest{4, 0, 0};
  for (const bool bob_lays : {true, false}) {
    SCOPED_TRACE(bob_lays ? "bob lays the pipes" : "ann lays the pipes");
    MachineWorld world;
    auto ann = world.join("ann");
    auto bob = world.join("bob");
    ann.place({"default:chest_locked"}, kAnnsChest.below());
    ann->controls.sneak = true;
    ann.place({"ampforge:miner"}, kAnnsMiner.below());
    ann->controls.sneak = false;
    world.put("pipe", {kMiningPipe, 10}, kAnnsMiner);
    world.put("drill", {"zutools:diamond_drill"}, kAnnsMiner);

    TestPlayer& layer = bob_lays ? bob : ann;
    layer->controls.sneak = true;
    layer.place({kMiningPipe}, kAnnsMiner);
    for (int x = 0; x < kAnnsChest.x; ++x) layer.place({kMiningPipe}, {x, 1, 0}, {1, 0, 0});
    layer->controls.sneak = false;
    ASSERT_TRUE(world.holds(kAnnsChest.above(), "mining_pipe"));

    run_miner(world, kAnnsMiner);
    EXPECT_EQ(world.node(kAnnsChest) == "default:chest_locked", bob_lays);
    EXPECT_EQ(world.slot("pipe", kAnnsMiner).count, bob_lays ? 10 : 9);
  }
}

}  // namespace
}  // namespace hollowdeep::ampforge
