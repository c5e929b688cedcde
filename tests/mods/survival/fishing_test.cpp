/*
 * Plays out fishing from the cast to the catch. A cast takes the pole in hand, bait from the main
 * list and a click on water; it puts a bobber entity on the pond, whose bite is heard as a sound.
 * Striking within a short time of the bite turns bait into fish for the caster alone. Later tests
 * cover the pole's wear, setting it down as a node, and what a cooked catch is worth as food.
 */
#include "tests/mods/survival/survival_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

constexpr NodePos kPond{3, -1, 0};
constexpr char kWorm[] = "fishing:bait_worm";
constexpr char kBobber[] = "fishing:bobber_entity";

struct Fishing : Test, SurvivalWorld {
  Fishing() {
    set(kPond, "default:liquid_water_source");
    ann.wield("fishing:pole");
  }

  // Bait goes into main slot 2 while the pole is in hand. It overwrites what lay there, so counts
  // of bait start anew with each call.
  void cast(const ItemStack& bait) {
    ann->inventory.set("main", 2, bait);
    ann.rightclick(kPond);
  }

  void wait_for_bite() {
    // Clears the record first, or the sound of an earlier bite would end the wait at once. After
    // 210 steps it gives up without failing, and the checks that follow show the missing bite.
    events.clear();
    for (int steps = 0; steps < 210 && !Value(sounds(), Contains("fishing_bite")); ++steps) step();
  }
};

TEST_F(Fishing, AWormCatchesAFishForItsOwnerWhoStrikesInTime) {
  auto bob = join("bob");
  cast({kWorm, 2});
  const Entity& bobber = *entities(kBobber).at(0);
  EXPECT_EQ(bobber.pos(), raised(kPond, 45.0 / 64));
  ann.rightclick(bobber);  // the click that cast, repeated

  wait_for_bite();
  // Bob's punch comes first and must leave both the bite and the line to ann.
  bob.punch(bobber);
  ann.rightclick(bobber);
  EXPECT_EQ(ann.count("fishing:fish_raw"), 1);
  EXPECT_EQ(ann.count(kWorm), 1);
  EXPECT_THAT(entities(kBobber), IsEmpty());

  cast(kWorm);
  wait_for_bite();
  // Too late: the strike brings no second fish, and the worm is still there.
  step(3.5);
  ann.punch(*entities(kBobber).at(0));
  EXPECT_EQ(ann.count("fishing:fish_raw"), 1);
  EXPECT_EQ(ann.count(kWorm), 1);
}

// Another player near the line neither takes the catch or the bait nor keeps the line out for the caster.
TEST_F(Fishing, AFishCatchesABigOneForTheOneWhoCast) {
  constexpr char kSharkBobber[] = "fishing:bobber_entity_shark";
  auto bob = join("bob");
  const auto bob_holds = [&] {
    return bob.count("fishing:pike") + bob.count("fishing:shark") + bob.count("fishing:fish_raw");
  };
  cast("fishing:fish_raw");
  const Entity& bobber = *entities(kSharkBobber).at(0);
  // Before the bite, a stranger's punch must not remove the line either.
  bob.punch(bobber);
  ASSERT_THAT(entities(kSharkBobber), SizeIs(1));
  wait_for_bite();
  bob.punch(bobber);
  bob.rightclick(bobber);
  EXPECT_EQ(bob_holds(), 0);
  ASSERT_THAT(entities(kSharkBobber), SizeIs(1));
  ann.punch(bobber);
  // The catch takes the slot of the fish that was used as bait.
  EXPECT_THAT(ann->inventory.get("main", 2).name, AnyOf("fishing:pike", "fishing:shark"));

  cast("fishing:fish_raw");
  // Bob stays by the pond, so the bobber must go by the distance of its caster and not of the
  // nearest player.
  ann.go_to({30, -0.5, 0});
  step();
  EXPECT_THAT(entities(kSharkBobber), IsEmpty());
  EXPECT_EQ(bob_holds(), 0);
}

TEST_F(Fishing, OnlyBaitAndWaterMakeACastAndTheBobberNeedsItsAngler) {
  cast("default:dirt");
  ann->inventory.set("main", 2, kWorm);
  // The bait is right this time but the node is ground. Neither attempt may cost the pole any
  // wear.
  ann.rightclick({4, -1, 0});
  EXPECT_THAT(entities(kBobber), IsEmpty());
  EXPECT_EQ(ann->wielded().wear, 0);

  cast(kWorm);
  ann.go_to({30, -0.5, 0});
  step();
  EXPECT_THAT(entities(kBobber), IsEmpty());
}

TEST_F(Fishing, ThePoleHasOneLineAndBreaksOnTheThirtiethCast) {
  // A new cast replaces the line that is out, which is why one bobber is left after 29 of them.
  for (int casts = 0; casts < 29; ++casts) cast(kWorm);
  EXPECT_THAT(entities(kBobber), SizeIs(1));
  EXPECT_EQ(ann->wielded().name, "fishing:pole");
  cast(kWorm);
  EXPECT_TRUE(ann->wielded().empty());
}

TEST(FishingPole, IsRenewedByACastWhenWearIsOff) {
  TestWorld world({.settings = {{"fishing_wear_out", "false"}}});
  auto ann = world.join("ann");
  world.set(kPond, "default:liquid_water_source");
  ann->inventory.set("main", 2, kWorm);
  ann.place("fishing:pole 1 9000", kPond);
  // The 9000 of wear is gone, as the pole must equal a new one.
  EXPECT_EQ(ann->wielded(), ItemStack("fishing:pole"));
}

TEST_F(Fishing, ThePoleIsSetDownOnlyWhereThereIsRoom) {
  ann.wield("fishing:pole 1 700");
  set({2, 0, 0}, "default:torch");
  // Neither place will do: a torch stands above the first, and the second is the pond itself. The
  // pole must stay in hand both times.
  ann.use(Pointed::at_node({2, -1, 0}));
  ann.use(Pointed::at_node(kPond));
  EXPECT_EQ(node({2, 0, 0}), "default:torch");
  EXPECT_EQ(ann.count("fishing:pole"), 1);

  ann.use(Pointed::at_node({1, -1, 0}));
  EXPECT_EQ(node({1, 0, 0}), "fishing:pole_deco");
  EXPECT_EQ(map().get({1, 0, 0}).param2, 1);
  // A node has no wear of its own, so the pole's is kept in its meta.
  EXPECT_EQ(meta({1, 0, 0}).get_int("wear"), 700);
  EXPECT_TRUE(ann->wielded().empty());
}

// What the furnace makes of a catch feeds through the food table, and the ids that stored worlds hold still name it.
TEST(Catch, EachCookedFeedsAtLeastAsMuchAsItsRawForm) {
  SurvivalWorld world;
  // Sets a level with room to gain, eats one item and returns how far food rose. A raw fish may
  // well return 0, since food without a row in the table heals instead.
  const auto food_from = [&](std::string_view item) {
    world.set_food(5, 1);
    world.ann.wield(item);
    world.ann.use();
    EXPECT_TRUE(world.ann->wielded().empty()) << item;
    return world.food() - 5;
  };
  for (const char* raw : {"fishing:fish_raw", "fishing:pike", "fishing:shark"}) {
    const ItemStack cooked = world.engine().recipes.cook(ItemStack(raw)).output;
    SCOPED_TRACE(cooked.name);
    const double from_raw = food_from(raw), from_cooked = food_from(cooked.name);
    EXPECT_GT(from_cooked, 0);
    EXPECT_GE(from_cooked, from_raw);
  }
  for (const char* former : {"fishing:fish", "fishing:shark_cooked", "fishing:pike_cooked"}) {
    SCOPED_TRACE(former);
    // The old names must resolve to a current item, or stacks stored under them would be lost.
    EXPECT_THAT(world.engine().items.resolve(former), EndsWith("fish_cooked"));
    EXPECT_GT(food_from(former), 0);
  }
}

}  // namespace
}  // namespace hollowdeep
