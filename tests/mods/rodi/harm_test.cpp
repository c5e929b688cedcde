/*
 * Harms mobs by blows, daylight, water, falls and neglect, and checks hit points, loot, rewards
 * and tool wear. Mobs come from a registered name or from a MobKind built in the test, which keeps
 * the numbers under its control. Most tests place the mob, step the world past the harmful moment
 * and then read the result.
 */
#include "mods/default/functions/charge.h"
#include "mods/default/functions/tool_wear.h"
#include "mods/rodi/projectile.h"
#include "tests/mods/rodi/mob_world.h"

namespace hollowdeep::rodi {
namespace {

using namespace testing;

TEST(MobDeath, LeavesLootAndRewardsEveryRollThatSucceeds) {
  MobWorld world;
  // The wool's bounds of 2 and 2 fix the stack at two, and colour 12 turns white wool purple. Dirt
  // has bounds of 0, so it must leave no item entity at all, not even an empty one.
  const MobKind kind{
      .drops = {{"zuwool:white_wool", 1, 2, 2}, {"default:dirt", 1, 0, 0}}, .sounds = {.die = "baa"}, .colour = 12};
  std::vector<double> rewards;
  world.default_().services.changeXP = [&](PlayerName, Skill skill, double amount) {
    if (skill == Skill::hunter) rewards.push_back(amount);
    return true;
  };

  strike(world.spawn(kind, 5), *world.ann, 10);
  EXPECT_THAT(world.dropped_items(), ElementsAre("zuwool:purple_wool 2"));
  EXPECT_THAT(world.entities(ItemEntity::kName), SizeIs(1));
  EXPECT_THAT(world.sounds(), Contains("baa"));
  EXPECT_TRUE(has_got(world.default_(), *world.ann, "kill_a_mob"));
  EXPECT_THAT(rewards, IsEmpty());

  // Indexing is enough to add the entry; with it the next kill pays 2, where the first paid
  // nothing.
  world.default_().got[*world.ann]["hunter_spec"];
  strike(world.spawn(kind, 5), *world.ann, 10);
  EXPECT_THAT(rewards, ElementsAre(2));
}

TEST(MobDeath, APunchWearsOnlyToolsThatHoldNoCharge) {
  MobWorld world;
  ItemDef tool;
  tool.extras.set(ToolRecord{.uses = 50});
  world.engine().items.register_tool("test:club", tool);
  // The drill reuses the club's definition, so it also has 50 uses and differs only by its charge
  // record.
  tool.extras.set(charge::Record{});
  world.engine().items.register_tool("test:drill", tool);

  // One punch costs 65535 / 50, rounded down to 1310. From 65000 that passes 65535, so the club
  // breaks and the hand is empty; the drill stays at 65534 although one more punch would break a
  // plain tool.
  const std::pair<ItemStack, ItemStack> cases[] = {{"test:club", "test:club 1 1310"},
                                                   {"test:club 1 65000", ""},
                                                   {"test:drill 1 65534", "test:drill 1 65534"},
                                                   {"default:dirt 9", "default:dirt 9"}};
  for (const auto& [before, after] : cases) {
    world.ann.wield(before);
    world.ann.punch(world.spawn("cow", 2));
    EXPECT_EQ(world.ann->wielded(), after);
  }
}

TEST(MobDeath, DaylightBurnsTheUndeadWithoutLootAndARoofSavesThem) {
  MobWorld world({.settings = {{"enable_damage", "false"}}});
  world.engine().clock.set_time_of_day(0.5);
  // The roof spans x from 5 to 30, covering the skeleton at 18 and leaving the zombie at -15 under
  // the noon sky.
  world.fill({{5, 3, -12}, {30, 3, 12}}, "default:stone");
  const Mob& sheltered = world.spawn("skeleton", 18);
  world.spawn("zombie", -15);
  world.step(9);
  EXPECT_EQ(world.count("zombie"), 0);
  EXPECT_EQ(sheltered.hp(), 20);
  EXPECT_THAT(world.dropped_items(), IsEmpty());
}

TEST(MobDeath, WaterHurtsAWormholeAndOthersFloat) {
  MobWorld world({.settings = {{"enable_damage", "false"}}});
  world.fill({{3, -9, -9}, {21, -1, 9}}, "default:liquid_water_source");
  const Mob* wormhole = world.rodi().spawn_mob({8, -5, 0}, "rodi:wormhole");
  const Mob* cow = world.rodi().spawn_mob({14, -5, 0}, "rodi:cow");
  world.step(2.5);
  EXPECT_EQ(wormhole->hp(), 11);
  EXPECT_EQ(cow->hp(), 10);
  EXPECT_NEAR(cow->velocity().y, 0.1, 1e-9);
}

TEST(MobDeath, AFallCostsWhatExceedsTheTolerance) {
  MobWorld world;
  world.set({5, 5, 0}, "default:stone");
  const Mob* cow = world.rodi().spawn_mob({5, 6.5, 0}, "rodi:cow");
  // Lets the cow settle on the block first, so that the measured fall starts from rest at the
  // block's top.
  world.step(0.3);
  world.set({5, 5, 0}, "air");
  world.step(2);
  EXPECT_EQ(cow->hp(), 8);
}

TEST(MobDeath, OnlyAnUnwatchedWildMobDespawns) {
  MobWorld world;
  // Without walking, the mobs keep their distances from ann, and a lifetimer of 2 runs out well
  // within the step of 4.
  const MobKind kind{.walk_velocity = 0, .lifetimer = 2};
  // Ids are kept instead of references because the unwatched mob will be gone when it is looked
  // up. Spawning from the kind comes first, since the later spawns refer to it by the name "test".
  const ObjectId watched = world.spawn(kind, 5).id(), unwatched = world.spawn("test", 25).id();
  Mob& tame = world.spawn("test", 28);
  tame.tamed = true;
  world.step(4);
  EXPECT_TRUE(world.engine().objects.find(watched));
  EXPECT_FALSE(world.engine().objects.find(unwatched));
  EXPECT_EQ(world.count("test"), 2);
}

}  // namespace
}  // namespace hollowdeep::rodi
