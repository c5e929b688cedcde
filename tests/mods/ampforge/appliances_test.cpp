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
  world.meta(kMiner.above()).set("builder", "ann");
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
      {"bob's door, with bob away",
       [](auto& world, auto&, auto& bob) {
         bob.place({"zudoors:wooden_door"}, kStone);
         const NodePos miner = place_miner(world, bob, kChest.above());
         bob.leave();
         return miner;
       },
       true},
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

void fit_miner(MachineWorld& world, NodePos miner, int pipes = 10) {
  world.put("pipe", {kMiningPipe, pipes}, miner);
  world.put("drill", {"zutools:diamond_drill"}, miner);
}

// Each second, with energy for it.
void run_miners(MachineWorld& world, std::initializer_list<NodePos> miners, int runs) {
  for (; runs > 0; --runs) {
    for (const NodePos miner : miners) world.meta(miner).set_int("energy", 240);
    world.step(1);
  }
}

void sneak_place(TestPlayer& player, const ItemStack& stack, NodePos on, NodePos face = {0, 1, 0}) {
  player->controls.sneak = true;
  player.place(stack, on, face);
  player->controls.sneak = false;
}

// Who lays each of the five pipes that run from the top of ann's miner to the top of what she placed at (4,0,0).
struct Route {
  const char* what;
  std::function<void(MachineWorld&, TestPlayer& ann, TestPlayer& bob)> lay;
  NodePos digs;  // where her miner lays its next pipe, where it may dig
};

constexpr NodePos kAnnsMiner{0, 0, 0}, kTarget{4, 0, 0}, kOneShort{3, 0, 0}, kReincarnator{10, 0, 0};

// Nobody else can lead ann's miner to dig in her stead what only she may dig, and take it from the top of her miner.
TEST(MinerOfAnotherPlayer, FollowsOnlyPipesThatItOrItsPlacerLaid) {
  const auto lay = [](TestPlayer& first, TestPlayer& last) {
    sneak_place(first, kMiningPipe, kAnnsMiner);
    for (int x = 0; x < kTarget.x; ++x)
      sneak_place(x + 1 < kTarget.x ? first : last, kMiningPipe, {x, 1, 0}, {1, 0, 0});
  };
  const auto set_pipes = [](MachineWorld& world, int from_x) {
    for (int x = from_x; x <= kTarget.x; ++x) world.set({x, 1, 0}, kMiningPipe);
  };
  const Route kRoutes[] = {
      {"ann's pipes", [&](auto&, auto& ann, auto&) { lay(ann, ann); }, kTarget},
      {"bob's pipes", [&](auto&, auto&, auto& bob) { lay(bob, bob); }, kAnnsMiner.below()},
      {"ann's pipes, the last of them bob's", [&](auto&, auto& ann, auto& bob) { lay(ann, bob); }, kOneShort},
      {"bob's pipes, to one that his miner laid",
       [&](auto& world, auto&, auto& bob) {
         sneak_place(bob, "default:cobble", kTarget);
         sneak_place(bob, "ampforge:miner", kTarget.above());
         const NodePos his = kTarget.above(2);
         fit_miner(world, his, 1);
         run_miners(world, {his}, 3);
         ASSERT_TRUE(world.holds(kTarget.above(), "mining_pipe"));
         sneak_place(bob, kMiningPipe, kAnnsMiner);
         for (int x = 0; x + 1 < kTarget.x; ++x) sneak_place(bob, kMiningPipe, {x, 1, 0}, {1, 0, 0});
       },
       kAnnsMiner.below()},
      {"pipes that no player laid", [&](auto& world, auto&, auto&) { set_pipes(world, 0); }, kAnnsMiner.below()},
      {"ann's pipes, the last of them no player's",
       [&](auto& world, auto& ann, auto&) {
         sneak_place(ann, kMiningPipe, kAnnsMiner);
         for (int x = 0; x + 1 < kTarget.x; ++x) sneak_place(ann, kMiningPipe, {x, 1, 0}, {1, 0, 0});
         set_pipes(world, kTarget.x);
       },
       kOneShort},
  };
  struct Target {
    const char* node;
    bool near_reincarnator = false;
  };
  const Target kTargets[] = {
      {"default:chest_locked"}, {"default:beacon_off"}, {"default:teleport"}, {"default:cobble", true}};

  for (const Target& target : kTargets) {
    for (const Route& route : kRoutes) {
      SCOPED_TRACE(cat(route.what, " to ann's ", target.node));
      MachineWorld world;
      auto ann = world.join("ann");
      auto bob = world.join("bob");
      sneak_place(ann, target.node, kTarget.below());
      sneak_place(ann, "ampforge:miner", kAnnsMiner.below());
      route.lay(world, ann, bob);
      ASSERT_TRUE(world.holds(kTarget.above(), "mining_pipe"));
      if (target.near_reincarnator) world.set(kReincarnator, "ghosts:reincarnator");
      fit_miner(world, kAnnsMiner);

      run_miners(world, {kAnnsMiner}, 3);
      const NodePos from_reincarnator = route.digs - kReincarnator;
      const bool guarded =
          target.near_reincarnator &&
          std::max({std::abs(from_reincarnator.x), std::abs(from_reincarnator.y), std::abs(from_reincarnator.z)}) <= 7;
      EXPECT_EQ(world.holds(route.digs, "mining_pipe"), !guarded);
      EXPECT_EQ(world.node(kTarget) == target.node, route.digs != kTarget || guarded);
    }
  }
}

// Ann places her miner and fits it out, and it lays two pipes down.
void dig_two_pipes_down(MachineWorld& world, TestPlayer& ann) {
  sneak_place(ann, "ampforge:miner", kAnnsMiner.below());
  fit_miner(world, kAnnsMiner);
  run_miners(world, {kAnnsMiner}, 4);
}

// Whoever lays a pipe on top of a working miner, its next dig goes on down its own shaft, and pulling the shaft back
// leaves a pipe of bob's where he laid it.
TEST(MinerOfAnotherPlayer, KeepsItsShaftUnderAPipeLaidOnItsTop) {
  for (const bool bob_lays : {true, false}) {
    SCOPED_TRACE(bob_lays ? "bob lays it" : "ann lays it");
    MachineWorld world;
    auto ann = world.join("ann");
    auto bob = world.join("bob");
    dig_two_pipes_down(world, ann);
    ASSERT_TRUE(world.holds(kAnnsMiner.below(2), "mining_pipe"));

    sneak_place(bob_lays ? bob : ann, kMiningPipe, kAnnsMiner);
    run_miners(world, {kAnnsMiner}, 2);
    EXPECT_TRUE(world.holds(kAnnsMiner.below(3), "mining_pipe"));
    EXPECT_EQ(world.slot("pipe", kAnnsMiner).count, 7);

    world.inventory(kAnnsMiner).clear("drill");
    run_miners(world, {kAnnsMiner}, 1);
    EXPECT_EQ(world.node(kAnnsMiner.below()), "air");
    EXPECT_EQ(world.holds(kAnnsMiner.above(), "mining_pipe"), bob_lays);
    EXPECT_EQ(world.slot("pipe", kAnnsMiner).count, bob_lays ? 10 : 11);
  }
}

// Side by side, neither miner's shaft leads the other, and pulling one back leaves the other.
TEST(MinerOfAnotherPlayer, KeepsToItsOwnShaftBesideAnother) {
  constexpr NodePos kBobsMiner = kAnnsMiner + NodePos{1, 0, 0};
  MachineWorld world;
  auto ann = world.join("ann");
  auto bob = world.join("bob");
  sneak_place(ann, "ampforge:miner", kAnnsMiner.below());
  sneak_place(bob, "ampforge:miner", kBobsMiner.below());
  for (const NodePos miner : {kAnnsMiner, kBobsMiner}) fit_miner(world, miner);
  run_miners(world, {kAnnsMiner, kBobsMiner}, 6);
  for (const NodePos miner : {kAnnsMiner, kBobsMiner}) {
    EXPECT_TRUE(world.holds(miner.below(3), "mining_pipe"));
    EXPECT_EQ(world.slot("pipe", miner).count, 7);
  }

  world.inventory(kAnnsMiner).clear("drill");
  world.inventory(kBobsMiner).clear("pipe");
  run_miners(world, {kAnnsMiner}, 1);
  EXPECT_EQ(world.slot("pipe", kAnnsMiner).count, 10);
  for (int depth = 1; depth <= 3; ++depth) {
    EXPECT_EQ(world.node(kAnnsMiner.below(depth)), "air");
    EXPECT_TRUE(world.holds(kBobsMiner.below(depth), "mining_pipe"));
  }
}

// A pipe that a piston moved would still be ann's, away from where she or her miner laid it: bob could walk her shaft
// over to what only she may dig. Neither a push nor a sticky piston's pull moves a pipe.
TEST(MinerOfAnotherPlayer, CannotBeLedAsidePipeByPipeWithAPiston) {
  constexpr NodePos kBottom = kAnnsMiner.below(2), kEastward{1, 0, 0};
  const struct {
    const char* piston;
    NodePos at, beacon;  // beside the bottom of the shaft
  } kMoves[] = {{"gstone:piston_off", kBottom - kEastward, kBottom + kEastward},
                {"gstone:piston_off_sticky", kBottom - kEastward.times(2), kBottom - kEastward}};
  for (const auto& move : kMoves) {
    SCOPED_TRACE(move.piston);
    MachineWorld world;
    auto ann = world.join("ann");
    auto bob = world.join("bob");
    dig_two_pipes_down(world, ann);
    ASSERT_TRUE(world.holds(kBottom, "mining_pipe"));
    ASSERT_FALSE(world.holds(kBottom.below(), "mining_pipe"));
    world.meta(kAnnsMiner).set_int("energy", 0);

    const NodePos lever = move.at + NodePos{0, 0, 1};
    for (const NodePos cell : {move.beacon, move.beacon.below(), move.at, lever}) world.set(cell, "air");
    ann.place("default:beacon_off", move.beacon.below(2));
    bob.look(180);
    bob.place(move.piston, move.at.below());
    bob.place("gstone:lever_off", lever.below());
    bob.wield({});
    for (int flip = 0; flip < 2; ++flip) {
      bob.rightclick(lever);
      world.step();
    }

    run_miners(world, {kAnnsMiner}, 6);
    EXPECT_EQ(world.node(move.beacon.below()), "default:beacon_off");
    EXPECT_TRUE(world.holds(kBottom, "mining_pipe"));
    EXPECT_FALSE(world.holds(move.beacon, "mining_pipe"));
  }
}

// Emptied, ann's miner holds nothing that would keep it in place; moved, it would dig in her stead where bob took it,
// such as her spawner, which he may not dig. Neither a push nor a sticky piston's pull moves it, nor anything beside
// it, while the same pistons move a block of hers from the same cell.
TEST(MinerOfAnotherPlayer, StaysWhereItWasPlacedWhenAPistonPushesOrPullsIt) {
  constexpr NodePos kSpawner = kAnnsMiner + NodePos{1, -1, 0};  // under the cell that a push leads to
  constexpr Area kLane{{-3, 0, -1}, {2, 1, 1}};
  const struct {
    const char* node;
    const char* piston;
    std::vector<std::string> lane;  // what is not air there, after two flips of the lever
  } kMoves[] = {
      {"ampforge:miner",
       "gstone:piston_off",
       {"(-1,0,0) gstone:piston_off", "(0,0,0) ampforge:miner", "(-1,0,1) gstone:lever_off"}},
      {"default:stone",
       "gstone:piston_off",
       {"(-1,0,0) gstone:piston_off", "(1,0,0) default:stone", "(-1,0,1) gstone:lever_off"}},
      {"ampforge:miner",
       "gstone:piston_off_sticky",
       {"(-2,0,0) gstone:piston_off_sticky", "(0,0,0) ampforge:miner", "(-2,0,1) gstone:lever_off"}},
      {"default:stone",
       "gstone:piston_off_sticky",
       {"(-2,0,0) gstone:piston_off_sticky", "(-1,0,0) default:stone", "(-2,0,1) gstone:lever_off"}},
  };
  for (const auto& move : kMoves) {
    SCOPED_TRACE(cat(move.node, ", ", move.piston));
    MachineWorld world;
    auto ann = world.join("ann");
    auto bob = world.join("bob");
    world.set(kSpawner, "air");
    ann.place("default:spawner", kSpawner.below());
    sneak_place(ann, move.node, kAnnsMiner.below());

    const bool sticky = std::string_view(move.piston) != "gstone:piston_off";
    const NodePos piston = kAnnsMiner - NodePos{sticky ? 2 : 1, 0, 0}, lever = piston + NodePos{0, 0, 1};
    bob.look(180);
    bob.place(move.piston, piston.below());
    bob.place("gstone:lever_off", lever.below());
    bob.wield({});
    for (int flip = 0; flip < 2; ++flip) {
      bob.rightclick(lever);
      world.step();
    }
    std::vector<std::string> lane;
    for (const NodePos pos : kLane)
      if (const std::string name = world.node(pos); name != "air") lane.push_back(cat(format_pos(pos), " ", name));
    EXPECT_EQ(lane, move.lane);

    // Bob fits it out where it stands, and powers it.
    for (const NodePos pos : kLane)
      if (world.node(pos) == "ampforge:miner") {
        fit_miner(world, pos);
        run_miners(world, {pos}, 4);
      }
    EXPECT_EQ(world.node(kSpawner), "default:spawner");
  }
}

// Nor can bob bring to ann's miner what only ann digs: her miner digs in her name, and would dig it for whoever stood
// by. What its curator alone digs stays where she set it, while his piston pushes a block of hers under her miner.
TEST(MinerOfAnotherPlayer, DigsNothingOfItsPlacersThatAPistonBroughtUnderIt) {
  constexpr NodePos kBeside = kAnnsMiner + NodePos{1, -1, 0}, kPiston = kAnnsMiner + NodePos{2, -1, 0},
                    kLever = kPiston + NodePos{0, 0, 1};
  const struct {
    const char* node;
    bool pushed;
  } kCases[] = {{"default:stone", true},
                {"default:spawner", false},
                {"default:beacon_off", false},
                {"default:chest_locked", false}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.node);
    MachineWorld world;
    auto ann = world.join("ann");
    auto bob = world.join("bob");
    for (const NodePos pos : {kBeside, kPiston, kLever}) world.set(pos, "air");
    ann.place(row.node, kBeside.below());
    sneak_place(ann, "ampforge:miner", kAnnsMiner.below());
    world.set(kAnnsMiner.below(), "air");
    bob.look(0);
    bob.place("gstone:piston_off", kPiston.below());
    bob.place("gstone:lever_off", kLever.below());
    bob.wield({});
    bob.rightclick(kLever);
    world.step();
    EXPECT_EQ(world.node(kBeside), row.pushed ? "gstone:piston_pusher" : row.node);

    fit_miner(world, kAnnsMiner);
    run_miners(world, {kAnnsMiner}, 3);
    EXPECT_TRUE(world.holds(kAnnsMiner.below(), "mining_pipe"));
    if (!row.pushed) {
      EXPECT_THAT(world.dropped_items(), testing::Not(testing::Contains(row.node)));
    }
  }
}

// A miner of an older world laid its pipes without a record of them. Its shaft still goes on, down and along its bend
// towards an ore, and still comes back; unrecorded pipes beside or on top of a miner lead nowhere.
TEST(MinerOfAnotherPlayer, GoesOnWithAShaftThatItLaidBeforePipesWereRecorded) {
  MachineWorld world;
  auto ann = world.join("ann");
  sneak_place(ann, "ampforge:miner", kAnnsMiner.below());
  for (const NodePos pipe : {kAnnsMiner.below(), kAnnsMiner.below(2), kAnnsMiner.below(2) + NodePos{1, 0, 0}})
    world.set(pipe, kMiningPipe);
  for (const NodePos pipe : {kAnnsMiner.above(), kAnnsMiner + NodePos{0, 0, 1}}) world.set(pipe, kMiningPipe);
  const NodePos ore = kAnnsMiner.below(2) + NodePos{2, 0, 0};
  world.set(ore, "default:gold");
  fit_miner(world, kAnnsMiner);
  world.put("scanner", {"ampforge:od_scanner"}, kAnnsMiner);

  run_miners(world, {kAnnsMiner}, 2);
  EXPECT_EQ(world.node(ore), "air") << "reached along the bend, and the shaft pulled back";
  EXPECT_EQ(world.slot("pipe", kAnnsMiner).count, 13);
  EXPECT_EQ(world.node(kAnnsMiner.below()), "air");
  for (const NodePos pipe : {kAnnsMiner.above(), kAnnsMiner + NodePos{0, 0, 1}})
    EXPECT_TRUE(world.holds(pipe, "mining_pipe"));

  world.inventory(kAnnsMiner).clear("scanner");
  run_miners(world, {kAnnsMiner}, 2);
  EXPECT_TRUE(world.holds(kAnnsMiner.below(), "mining_pipe")) << "digs down, not from the pipes beside it";
}

}  // namespace
}  // namespace hollowdeep::ampforge
