/*
 * Covers food, saturation and exhaustion, and what hangs on them: healing, starving, poison,
 * sprinting, the bars and eating. Activities add exhaustion, which is paid for from saturation and
 * then from food; a slower tick turns the food level into healing or harm. The tests set these
 * three numbers directly, step the world and read hp, physics or HUD elements. As idle steps cost
 * something too, exhaustion is put back to 0 where an exact value matters.
 */
#include <limits>

#include "tests/mods/survival/survival_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

// Presses, lets go and presses again within three steps, and leaves the key held, so a sprint that
// starts goes on.
void double_tap(SurvivalWorld& world) {
  for (const bool down : {true, false, true}) {
    world.ann->controls.up = down;
    world.step();
  }
}

TEST(Hunger, TheTickHealsTheWellFedAndHarmsTheStarving) {
  // Food of 18 heals 2 hp and 17 does not. An empty stomach takes 2 hp, but only once saturation
  // is 0 as well.
  const struct {
    double food, saturation;
    int hp;
  } cases[] = {{18, 5, 12}, {17, 5, 10}, {1, 0, 10}, {0, 1, 10}, {0, 0, 8}};
  for (const auto& [food, saturation, hp] : cases) {
    SurvivalWorld world;
    world.ann->set_hp(10);
    world.step();
    world.set_food(food, saturation);
    world.exhaustion() = 0;
    // Covers one ten-second tick and not a second one, so hp moves by 2 at most.
    world.step(10.5);
    EXPECT_EQ(world.ann->hp(), hp) << food;
    EXPECT_EQ(world.bar("huds_heart_a.png"), hp);
    EXPECT_EQ(world.bar("huds_hunger_a.png"), food);
  }
}

TEST(Hunger, TenSecondsAtOneHpStarveAPlayerAndEveryoneHearsOfIt) {
  SurvivalWorld world;
  auto boris = world.join("boris");
  world.d().lang["boris"] = "ru";
  world.ann.grant("server");
  world.ann.say("/hunger");
  world.ann->set_hp(1);
  world.step(10);
  EXPECT_EQ(world.ann->hp(), 1);

  world.step();
  EXPECT_EQ(world.ann->hp(), 0);
  // The same death is told to each listener in their own language.
  EXPECT_THAT(world.ann.take_chat(), Contains("No one had fed him anything... Poor ann"));
  EXPECT_THAT(boris.take_chat(), Contains("Никто так и не покормил бедняжку ann"));

  world.step(1);
  EXPECT_EQ(world.food(), 20);
  // After the respawn there must be one heart bar, not a second on top of the old one.
  EXPECT_THAT(world.shown("huds_heart_a.png"), SizeIs(1));
}

TEST(Hunger, ExhaustionTakesOnePointOfSaturationAndThenFood) {
  SurvivalWorld world;
  world.set_food(10, 1.2);
  // Saturation goes from 1.2 to 0.2. The next charge finds less than a whole point, so it empties
  // saturation and takes one food as well. Exhaustion falls to 0 each time, with nothing of the 7
  // carried over.
  for (const auto& [saturation, food] : {std::pair{0.2, 10}, {0, 9}, {0, 8}}) {
    world.exhaustion() = 7;
    world.step();
    EXPECT_NEAR(world.saturation(), saturation, 1e-9);
    EXPECT_EQ(world.food(), food);
    EXPECT_EQ(world.exhaustion(), 0);
  }
}

TEST(Hunger, EachActivityHasItsPrice) {
  SurvivalWorld world;
  world.set_food(10, 10);
  // Returns what one action and the single step after it cost. The calls build on each other,
  // since position and hp carry over from one to the next.
  const auto price = [&](const std::function<void()>& act) {
    world.exhaustion() = 0;
    act();
    world.step();
    return world.exhaustion();
  };
  const auto go_to = [&](Vec3 pos) { return [&world, pos] { world.ann.go_to(pos); }; };

  // An idle step costs 0.001, and the attack is not charged yet.
  EXPECT_NEAR(price([&] { world.d().statuses["ann"].atack = true; }), 0.001, 1e-9);
  // A step's walk, and the attack, which waited for a busy step.
  EXPECT_NEAR(price([&] { world.ann->controls.up = true; }), 0.4 * 0.01 + 0.3, 1e-9);
  world.ann->controls.up = false;
  EXPECT_NEAR(price(go_to({3, -0.5, 4})), 0.001, 1e-9) << "being put somewhere is no walk";
  // A loss of 3 hp at 0.3 each, plus 0.3 for being hurt. The tolerance is fine enough to show that
  // the idle 0.001 is not added.
  EXPECT_NEAR(price([&] { world.ann->set_hp(17); }), 0.3 + 0.9, 1e-9);
  EXPECT_NEAR(price([&] { world.ann->set_hp(18); }), 0, 1e-9);
  // The point from 17 to 18 was free and this one costs 3, so healing is not charged evenly by the
  // point.
  EXPECT_NEAR(price([&] { world.ann->set_hp(19); }), 3, 1e-9);
  world.set({5, 0, 4}, "default:dirt");
  EXPECT_NEAR(price([&] { world.ann.dig({5, 0, 4}); }), 0.05, 1e-9);
  // Being moved upwards counts as a jump, unlike the sideways move before.
  EXPECT_NEAR(price(go_to({3, 1.4, 4})), 0.4, 1e-9);
  EXPECT_NEAR(price([] {}), 0.001, 1e-9);
  world.step(1);
  EXPECT_NEAR(price([&] { world.set({3, 1, 4}, "default:liquid_water_source"); }), 0.0015, 1e-9);
}

TEST(Hunger, AnHpRecordThatNoPlayerCanHaveCostsNothing) {
  SurvivalWorld world;
  world.set_food(10, 10);
  // The lowest int matters most: subtracting hp from it, or it from hp, would overflow. Each
  // record must be ignored, leaving just the idle cost.
  for (const int recorded : {std::numeric_limits<int>::min(), -1, Player::kMaxHp + 1}) {
    SCOPED_TRACE(recorded);
    world.d().oldHPs["ann"] = recorded;
    world.exhaustion() = 0;
    world.step();
    EXPECT_NEAR(world.exhaustion(), 0.001, 1e-9);
    EXPECT_EQ(world.saturation(), 10);
  }
}

TEST(Hunger, GoingDownSolidNodesNamedLikeAirIsNoFall) {
  SurvivalWorld world;
  // A staircase that goes down one node per step. The name prairie_dirt contains the letters air,
  // so a search for that text would take solid ground for a drop.
  for (int x = 0; x <= 10; ++x) world.set({x, 10 - x, 0}, "default:prairie_dirt");
  world.ann.go_to({0, 10.5, 0});
  world.ann->controls.up = true;
  world.ann->physics.speed = 0.3;
  int lowest_hp = 20;
  for (int step = 0; step < 120; ++step) {
    world.step();
    // Keeps the lowest value, because hp healed on the way would hide a fall.
    lowest_hp = std::min(lowest_hp, world.ann->hp());
  }
  EXPECT_EQ(world.ann->pos().y, -0.5);
  EXPECT_EQ(lowest_hp, 20);
}

TEST(Hunger, PoisonLastsFifteenSecondsIsNotRenewedAndSparesLifeAndArmour) {
  SurvivalWorld world;
  world.put_on("mud");
  world.ann->set_hp(8);
  world.step(1.5);
  // The drop to 8 hp has worn the first set. A new one starts at no wear, so the check at the end
  // sees what the poison alone did.
  world.put_on("mud");
  world.set_food(5, 5);
  world.ann.wield("default:rotten_flesh 2");
  world.ann.use();
  world.step(5);
  // About one hp a second, with food too low for any healing.
  EXPECT_THAT(world.ann->hp(), AnyOf(3, 4));
  EXPECT_TRUE(world.d().sprinting.has("ann"));

  // Eats the second piece and rejoins while poisoned. At 14.5 seconds the poison is still on and
  // at 15.1 it is over, so neither the meal nor the rejoin moved its end.
  world.ann.use();
  world.rejoin();
  world.step(9.5);
  EXPECT_THAT(world.shown("huds_hunger_c.png"), SizeIs(1));
  EXPECT_THAT(world.shown("huds_hunger_d.png"), SizeIs(1));

  world.step(0.6);
  EXPECT_THAT(world.shown("huds_hunger_a.png"), SizeIs(1));
  EXPECT_FALSE(world.d().sprinting.has("ann"));
  // The poison had time to take more than the 8 hp there were, yet it stops at 1.
  EXPECT_EQ(world.ann->hp(), 1);
  EXPECT_EQ(world.ann->inventory.get("boots", 1).wear, 0);
}

TEST(Hunger, GhostsFeelNoneAndFoodSurvivesARestart) {
  SurvivalWorld world;
  world.set_food(7.5, 2);
  world.restart();
  world.join("ann");
  EXPECT_EQ(world.food(), 7.5);

  world.d().isghost.set("ann");
  world.step(0.6);
  EXPECT_EQ(world.food(), 20);
  EXPECT_THAT(world.shown("huds_ectoplasm_a.png"), SizeIs(1));
}

TEST(Sprint, LowFoodBlocksTheStartButNotTheEnd) {
  SurvivalWorld world;
  // The pause is long enough that the next press counts as a first tap and not as the second of a
  // pair.
  const auto let_go = [&] {
    world.ann->controls.up = false;
    world.step(0.6);
  };
  world.set_food(6, 6);
  double_tap(world);
  EXPECT_EQ(world.ann->physics.speed, 1);
  let_go();

  world.food() = 7;
  double_tap(world);
  world.step(2);
  EXPECT_DOUBLE_EQ(world.ann->physics.speed, 1.3);
  EXPECT_DOUBLE_EQ(world.ann->physics.jump, 1.1);

  // Food at the blocking level must not keep a running sprint from ending and giving the speed
  // back.
  world.food() = 6;
  let_go();
  EXPECT_DOUBLE_EQ(world.ann->physics.speed, 1);
  EXPECT_DOUBLE_EQ(world.ann->physics.jump, 1);
}

TEST(Sprint, SlowTapsStartNoneAndARejoinLeavesNoTrace) {
  SurvivalWorld world;
  for (const bool down : {true, false, true, false}) {
    world.ann->controls.up = down;
    // Gaps of 0.6 seconds are too long for a double tap.
    world.step(down ? 0.1 : 0.6);
    EXPECT_EQ(world.ann->physics.speed, 1);
  }

  double_tap(world);
  ASSERT_TRUE(world.d().sprinting.has("ann"));
  world.rejoin();
  world.step(1);
  EXPECT_EQ(world.ann->physics.speed, 1);
  EXPECT_FALSE(world.d().sprinting.has("ann"));
}

TEST(Bars, BubblesShowOnlyUnderWater) {
  SurvivalWorld world;
  EXPECT_EQ(world.bar("huds_air_bubble.png"), 0);
  // The engine's own bars are hidden, as the mods draw theirs.
  EXPECT_FALSE(world.ann->hud.flags.breathbar || world.ann->hud.flags.healthbar);

  world.fill({{-2, 0, -2}, {2, 3, 2}}, "default:liquid_water_source");
  world.step(4.5);
  EXPECT_EQ(world.bar("huds_air_bubble.png"), 18);
}

TEST(Bars, NoneWithDamageOff) {
  SurvivalWorld world(false);
  for (const auto& [id, element] : world.ann->hud.elements()) EXPECT_NE(element.kind, HudElement::Kind::statbar);
  EXPECT_TRUE(world.ann->hud.flags.breathbar);
  EXPECT_FALSE(world.ann->hud.flags.healthbar);
}

TEST(Eating, FoodsGiveWhatTheirLastMatchingRowSays) {
  const struct {
    const char* item;
    double food, saturation, food_after, saturation_after;
  } cases[] = {
      {"default:banana_bread", 10, 0, 15, 6},  {"default:banana_dough", 10, 0, 15, 0.01},
      {"farming:gold_carrot", 10, 0, 14, 4.8}, {"default:mushroom_soup_cooked", 10, 0, 16, 7.2},
      {"default:steak", 15, 10, 20, 20},       {"default:wild_onion_craftingitem", 10, 10, 10.2, 11.6},
      {"zuhunger:apple2", 3, 9, 5, 5},         {"cake:cake_full", 10, 0, 12, 0.4},
  };
  SurvivalWorld world;
  // Steak shows the cap of 20 on both values. The apple brings saturation down from 9 to its new
  // food level of 5, yet the onion may leave 11.6 above a food of 10.2, so that limit is not
  // general.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.item);
    world.set_food(row.food, row.saturation);
    world.ann.wield(row.item);
    world.ann.use();
    EXPECT_DOUBLE_EQ(world.food(), row.food_after);
    EXPECT_DOUBLE_EQ(world.saturation(), row.saturation_after);
    EXPECT_TRUE(world.ann->wielded().empty());
  }
}

TEST(Eating, AFullPlayerEatsNothingAndFoodWithoutARowHeals) {
  SurvivalWorld world;
  world.ann->set_hp(10);
  for (const char* item : {"default:steak", "fishing:pike"}) {
    world.ann.wield(item);
    world.ann.use();
    EXPECT_EQ(world.ann.count(item), 1);
  }

  world.food() = 10;
  // The pike from the loop is still in hand. With no row of its own it heals 2 hp and leaves food
  // alone.
  world.ann.use();
  EXPECT_EQ(world.ann->hp(), 12);
  world.ann.wield("default:bucket_cactus");
  world.ann.use();
  EXPECT_EQ(world.ann->wielded().name, "zubucket:bucket");
  EXPECT_EQ(world.food(), 10);
}

TEST(Cake, GoesInSixBitesAndOnlyAWholeOneCanBeTakenBack) {
  SurvivalWorld world;
  world.set_food(1, 0);
  world.ann.place("cake:cake_full", {3, -1, 0});
  for (const char* left : {"cake:cake5", "cake:cake4", "cake:cake3", "cake:cake2", "cake:cake1", "air"}) {
    world.ann.rightclick({3, 0, 0});
    EXPECT_EQ(world.node({3, 0, 0}), left);
  }
  // Six bites of 2 food and 0.4 saturation: 1 + 12 = 13, and 2.4.
  EXPECT_EQ(world.food(), 13);
  EXPECT_NEAR(world.saturation(), 2.4, 1e-9);

  for (const char* cake : {"cake:cake_full", "cake:cake5"}) {
    world.set({6, 0, 0}, cake);
    world.ann.dig({6, 0, 0});
  }
  // Both cakes were dug, but the one already bitten into leaves nothing.
  EXPECT_THAT(world.dropped_items(), Contains(StartsWith("cake:")).Times(1));
}

}  // namespace
}  // namespace hollowdeep
