/*
 * Tests plants in play: what digging them yields, how they are placed, and how they grow and
 * spread. Yields are chances, so yield_of() digs one node hundreds of times in a world of its own
 * and compares shares within a tolerance. Growth is tested in Garden, whose wait_at() lets minutes
 * pass at a fixed time of day. The spot used throughout lies just above the ground, so clicking
 * the node below it places something there.
 */
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

constexpr NodePos kSpot{8, 0, 0};

// Sets and digs a node many times over, and gives what came of it as a share of the digs.
NameMap<double> yield_of(std::string_view node, std::string_view tool, int param2 = 0) {
  constexpr int kDigs = 600;
  TestWorld world;
  auto ann = world.join("ann");
  NameMap<double> yield;
  for (int dig = 0; dig < kDigs; ++dig) {
    world.set(kSpot, node, param2);
    ann.wield(tool);
    ann.dig(kSpot);
    world.step();
    for (const std::string& item : world.dropped_items())
      if (!item.empty()) yield[item] += 1.0 / kDigs;
    // The drops of this dig have been counted and must not be counted again after the next.
    for (Entity* entity : world.engine().objects.entities()) entity->remove();
  }
  return yield;
}

// For a chance of 1/6, 600 digs have a standard deviation of about 0.015, so the tolerance is some
// three of them.
auto Share(const char* item, double share) { return Pair(item, DoubleNear(share, 0.045)); }

TEST(Grass, GivesSeedsToAnyoneAndTuftsToSharpTools) {
  EXPECT_THAT(yield_of("default:grasses_common_4", ""), ElementsAre(Share("farming:seed_wheat", 1.0 / 6)));
  // The shares add up to 1: each dig gives either seed or tuft. The tuft is of stage 1 whichever
  // stage was dug.
  EXPECT_THAT(yield_of("default:grasses_jungle_2", "zutools:sword_iron"),
              ElementsAre(Share("default:grasses_jungle_1", 5.0 / 6), Share("farming:seed_cotton", 1.0 / 6)));
  EXPECT_THAT(yield_of("default:grasses_prarie_1", "zutools:shears"), IsEmpty());
}

TEST(Grass, GoesWithTheDirtUnderIt) {
  TestWorld world;
  auto ann = world.join("ann");
  world.set(kSpot.below(), "default:jungle_dirt");
  world.set(kSpot, "default:grasses_jungle_5");
  ann.wield("zutools:shears");
  ann.dig(kSpot.below());
  world.step();
  EXPECT_EQ(world.node(kSpot), "air");
  EXPECT_THAT(world.dropped_items(), Contains(AnyOf("default:grasses_jungle_1", "farming:seed_cotton")));
}

TEST(Grass, IsPlacedAtARandomStageAndKeptWhenThereIsNoRoom) {
  TestWorld world;
  auto ann = world.join("ann");
  // 50 of the 60 are placed in the loop, which leaves 10.
  ann.wield("default:grasses_marsh_1 60");
  NameSet placed;
  for (int i = 0; i < 50; ++i) {
    world.set(kSpot, "air");
    ann.rightclick(kSpot.below());
    placed.insert(world.node(kSpot));
  }
  EXPECT_THAT(placed, AllOf(SizeIs(5), Each(StartsWith("default:grasses_marsh_"))));

  // The node above this one is ground, so there is no room and the count must stay at 10.
  ann.rightclick(kSpot.below(3));
  EXPECT_EQ(ann->wielded(), ItemStack("default:grasses_marsh_1 10"));
}

TEST(Leaves, GiveChanceDropsOrElseThemselvesToACuttingTool) {
  EXPECT_THAT(yield_of("default:leaves_pine", "zutools:sword_iron"),
              ElementsAre(Share("default:pine_nuts", 0.19), Share("default:saplings_evergreen", 0.05)));
  // The shares fit one draw after another: a sapling at 0.05, then an apple at 0.02 of the other
  // 0.95, which is 0.019, and the leaves themselves for the remaining 0.931. An item that never
  // drops has no entry, so even the apple, due in about 11 of 600 digs, must come at least once.
  EXPECT_THAT(yield_of("default:leaves_common", "zutools:sword_wood"),
              ElementsAre(Share("default:apple_item", 0.019), Share("default:leaves_common", 0.931),
                          Share("default:sapling", 0.05)));
  EXPECT_THAT(yield_of("default:leaves_purple", "zutools:shears", 1), ElementsAre(Share("default:leaves_purple", 1)));
}

TEST(Leaves, ThatAPlayerPlacedHaveNoChanceDrops) {
  TestWorld world;
  world.join("ann").place("default:leaves_pine", kSpot.below());
  // The param2 that placing gave the leaves is carried over into the world that yield_of() makes;
  // it is what marks them as placed.
  EXPECT_THAT(yield_of(world.node(kSpot), "", world.map().get(kSpot).param2), IsEmpty());
  EXPECT_EQ(world.node(kSpot), "default:leaves_pine");
}

TEST(Planting, NeedsTheTopOfTheRightSoilWithRoomAboveIt) {
  constexpr const char *kOnion = "default:wild_onion_craftingitem", *kRedshroom = "default:red_mushroom";
  const struct {
    // A null `planted` means that the item is refused: the node at the clicked face stays and both
    // items remain in hand.
    const char *item, *soil, *above, *planted;
    // The top unless a case says otherwise. With the side, `above` is the node beside the soil.
    NodePos face{0, 1, 0};
  } cases[] = {
      {kOnion, "farming:soil", "air", "default:wild_onion_1"},
      {kOnion, "farming:soil", "air", nullptr, {1, 0, 0}},
      {kOnion, "farming:soil", "default:torch", nullptr},
      {kOnion, "default:dirt", "air", nullptr},
      {kRedshroom, "default:mushroom_dirt2", "default:snow", "default:red_mushroom_node"},
      {kRedshroom, "default:marsh_dirt", "air", nullptr, {1, 0, 0}},
      {kRedshroom, "default:marsh_dirt", "default:torch", nullptr},
      {kRedshroom, "default:marshy_dirt", "air", nullptr},
  };
  TestWorld world;
  auto ann = world.join("ann");
  for (const auto& [item, soil, above, planted, face] : cases) {
    SCOPED_TRACE(cat(item, " on ", soil, " under ", above));
    world.set(kSpot, soil);
    world.set(kSpot + face, above);
    ann.place(ItemStack(item, 2), kSpot, face);
    EXPECT_EQ(world.node(kSpot + face), planted ? planted : above);
    EXPECT_EQ(ann->wielded().count, planted ? 1 : 2);
  }
}

TEST(Planting, LeavesTheClickToTheNodeUnlessThePlayerSneaks) {
  TestWorld world;
  int clicks = 0;
  world.engine().items.override_node("farming:soil",
                                     [&](NodeDef& def) { def.on_rightclick = [&](auto&&...) { ++clicks; }; });
  auto ann = world.join("ann");
  world.set(kSpot.below(), "farming:soil");

  ann.place("default:wild_onion_craftingitem", kSpot.below());
  EXPECT_EQ(world.node(kSpot), "air");
  // The onion is still in hand from the first try. This click plants it and must not reach the
  // node, so the count stays at 1.
  ann->controls.sneak = true;
  ann.rightclick(kSpot.below());
  EXPECT_EQ(world.node(kSpot), "default:wild_onion_1");
  EXPECT_EQ(clicks, 1);
}

// No node of the game is of this group.
void add_weedkiller(Game& game) {
  NodeDef def;
  def.groups = {{"flora_block", 1}};
  // Light gets through, so that flowers under it fail to spread because of its group and not for
  // want of light.
  def.light_passes = def.sunlight_propagates = true;
  game.engine.items.register_node("test:weedkiller", def);
}

class Garden : public Test {
 protected:
  Garden() { world.keep_active({{0, -1, 0}, {79, 0, 15}}); }

  void wait_at(double time_of_day, int minutes) {
    for (int minute = 0; minute < minutes; ++minute) {
      // Set again before each minute, or the clock would run on from the wanted time during a long
      // wait.
      world.engine().clock.set_time_of_day(time_of_day);
      world.step(60);
    }
  }

  // With steps of a second, the longest wait of 150 minutes takes 9000 of them.
  TestWorld world{{.settings = {{"step_ms", "1000"}}, .before_start = add_weedkiller}};
};

TEST_F(Garden, OnionsGrowToTheFourthStageOnWetSoilByDay) {
  constexpr NodePos kOnDry{14, 0, 0};
  world.set(kSpot.below(), "farming:soil_wet");
  world.set(kSpot + NodePos{0, -1, 1}, "default:liquid_water_source");
  world.set(kOnDry.below(), "farming:soil");
  for (const NodePos pos : {kSpot, kOnDry}) world.set(pos, "default:wild_onion_1");

  wait_at(0, 20);
  EXPECT_EQ(world.node(kSpot), "default:wild_onion_1");
  wait_at(0.5, 40);
  EXPECT_EQ(world.node(kSpot), "default:wild_onion_4");
  EXPECT_EQ(world.node(kOnDry), "default:wild_onion_1");
}

TEST_F(Garden, FlowersSpreadOverMeadowsByDayUntilThereAreFour) {
  const struct {
    const char *soil, *nearby;
    std::size_t flowers;
  } beds[] = {{"default:green_dirt", "air", 4},
              {"default:prairie_dirt", "air", 4},
              {"default:green_dirt2", "air", 1},
              {"default:green_dirt", "test:weedkiller", 1}};
  // The bed's number comes from its address, so `bed` must refer to an element of `beds` and never
  // to a copy. The middles are at x 8, 24, 40 and 56, far enough apart that the counts within 6
  // nodes do not overlap.
  const auto middle = [&](const auto& bed) { return NodePos{8 + 16 * int(&bed - beds), 0, 8}; };
  const auto flowers_in = [&](const auto& bed) {
    return world.map().find_in(Area::around(middle(bed), 6), world.engine().items.nodes({"flowers:red"})).size();
  };
  for (const auto& bed : beds) {
    world.fill(Area{{-2, -1, -2}, {2, -1, 2}}.moved(middle(bed)), bed.soil);
    world.set(middle(bed), "flowers:red");
    world.set(middle(bed).above(2), bed.nearby);
  }

  // At midnight even the best bed must keep its single flower.
  wait_at(0, 40);
  EXPECT_EQ(flowers_in(beds[0]), 1u);
  wait_at(0.5, 150);
  for (const auto& bed : beds) EXPECT_EQ(flowers_in(bed), bed.flowers) << bed.soil << ", " << bed.nearby;
}

TEST(Cactus, CriesOutOnlyForABareHand) {
  TestWorld world;
  auto ann = world.join("ann");
  // Two are given and one is placed, so the first punch is made with a cactus in hand.
  ann.place("default:cactus 2", kSpot.below());
  ann.punch(kSpot);
  EXPECT_THAT(world.sounds(), Not(Contains("player_damage")));
  ann.wield("");
  ann.punch(kSpot);
  EXPECT_THAT(world.sounds(), Contains("player_damage"));
}

}  // namespace
}  // namespace hollowdeep
