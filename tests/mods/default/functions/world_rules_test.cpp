/*
 * Lets the map's timed rules run over prepared nodes and checks growth, contact damage and the
 * reactions of liquids; a last test covers the answers to chat messages. The areas under test are
 * kept active first, or are so through a joined player, and then run_rules moves time on by whole
 * seconds without the rest of the world's step. Tests with a table either share one world, where
 * the cases stand apart, or build a new one for each case.
 */
#include "mods/default/default.h"
#include "mods/default/player/wearer.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

struct Sheep : Entity, Wearer {
  Sheep() { hp_ = 10; }
  // The number is part of the key under which the statuses are kept, "rodi_7".
  int mob_id() const override { return 7; }
};

// Runs the rules alone, so that no liquid flows and nobody heals.
void run_rules(TestWorld& world, int seconds) {
  // Ten runs of 100 ms make up one second.
  for (int i = 0; i < seconds * 10; ++i) world.map().run_rules(100);
}

TEST(Growth, ColumnsOnSandReachTheirHeightAndCaneNeedsWater) {
  TestWorld world;
  world.keep_active({{0, -1, 0}, {15, 8, 15}});
  const struct {
    NodePos foot;
    const char *soil, *plant;
    int height;
  } cases[] = {{{0, 0, 0}, "default:sand", "default:cactus", 3},
               {{2, 0, 0}, "default:stone", "default:cactus", 1},
               {{5, 0, 8}, "default:sand", "default:sugar_cane", 5},
               {{12, 0, 8}, "default:sand", "default:sugar_cane", 1}};
  // The water lies three nodes from the cane at x = 5 and four from the one at x = 12, and only
  // the nearer one grows.
  world.set({8, -1, 8}, "default:liquid_water_source");
  for (const auto& [foot, soil, plant, height] : cases) {
    world.set(foot.below(), soil);
    world.set(foot, plant);
  }

  // Growth takes many rounds, so a long time is run to let each column reach its limit.
  run_rules(world, 45 * 400);

  for (const auto& [foot, soil, plant, height] : cases) {
    // Height counts the foot. Plant at the top and air right above it rule out both a column that
    // is too short and one that is too tall.
    EXPECT_EQ(world.node(foot.above(height - 1)), plant);
    EXPECT_EQ(world.node(foot.above(height)), "air");
  }
}

TEST(ContactDamage, DependsOnTheHazardAndTheProtection) {
  TestWorld world({.settings = {{"enable_damage", "true"}}});
  TestPlayer ann = world.join("ann");
  Default& default_ = world.default_();
  // Health is set back to 20 before each hazard, so the losses do not add up from one check to the
  // next.
  const auto loss = [&](std::string_view node, int seconds = 1) {
    ann->set_hp(20);
    world.set({0, 0, 0}, node);
    run_rules(world, seconds);
    return 20 - ann->hp();
  };

  EXPECT_EQ(loss("default:cactus"), 1);
  EXPECT_EQ(loss("fire:flame_normal"), 2);
  default_.statuses["ann"].lava_damage = 1;
  EXPECT_EQ(loss("default:liquid_lava_source"), 5);

  default_.buffs.fireproof.set("ann");
  EXPECT_EQ(loss("default:cactus") + loss("fire:flame_normal"), 0);
  // The buff stops cactus and flame but not the crystal spike.
  EXPECT_EQ(loss("default:crystal_spike"), 1);

  // A ward of 6 covers these five seconds in lava. The second after them costs the full 5 again.
  default_.buffs.lavaward["ann"] = 6;
  EXPECT_EQ(loss("default:liquid_lava_source", 5), 0);
  EXPECT_EQ(loss("default:liquid_lava_source"), 5);

  default_.isghost.set("ann");
  EXPECT_EQ(loss("default:liquid_lava_source"), 0);
  EXPECT_EQ(default_.buffs.lavaward.get("ann"), 0);
}

TEST(ContactDamage, HurtsMobsToo) {
  TestWorld world;
  world.keep_active(Area::around({}, 1));
  world.engine().objects.register_entity<Sheep>("test:sheep");
  // At x = 0.8 the sheep's centre is nearer to the next node than to the cactus, and it must be
  // hurt all the same: two seconds cost 2 of its 10.
  const Entity* sheep = world.engine().objects.spawn("test:sheep", {0.8, 0, 0});
  world.set({0, 0, 0}, "default:cactus");

  run_rules(world, 2);

  EXPECT_EQ(sheep->hp(), 8);
  EXPECT_TRUE(world.default_().statuses.has("rodi_7"));
}

TEST(LiquidReactions, FollowOnceTheDripTimersRun) {
  constexpr NodePos kSide{1, 0, 0}, kAbove{0, 1, 0}, kBelow{0, -1, 0};
  const struct {
    std::string_view node, neighbour;
    NodePos offset;
    std::string_view node_after, neighbour_after;
  } cases[] = {
      {"liquid_lava_flowing", "liquid_water_source", kSide, "cobble", "liquid_water_source"},
      {"liquid_lava_source", "liquid_water_source", kSide, "obsidian", "liquid_water_source"},
      {"liquid_lava_source", "liquid_redwater_source", kSide, "liquid_lava_source", "liquid_redwater_source"},
      {"liquid_water_flowing", "liquid_lava_source", kSide, "cobble", "liquid_lava_source"},
      {"liquid_water_flowing", "liquid_lava_source", kBelow, "liquid_water_flowing", "obsidian"},
      {"liquid_water_source", "liquid_lava_flowing", kAbove, "cobble", "liquid_lava_flowing"},
      {"liquid_water_source", "liquid_lava_source", kAbove, "stone", "liquid_lava_source"},
      {"liquid_redwater_source", "liquid_water_source", kBelow, "sandstone", "liquid_water_source"},
  };
  for (const auto& [node, neighbour, offset, node_after, neighbour_after] : cases) {
    SCOPED_TRACE(cat(node, " by ", neighbour));
    TestWorld world;
    const NodePos pos{4, 4, 4};
    // Only the node itself is kept active, so each case shows the rule as seen from that side.
    world.keep_active({pos, pos});
    world.set(pos, cat("default:", node));
    world.set(pos + offset, cat("default:", neighbour));

    run_rules(world, 3);
    // After three seconds the timer runs but the node is unchanged. The reaction shows only in the
    // second three seconds.
    EXPECT_EQ(world.node(pos), cat("default:", node));
    EXPECT_TRUE(world.map().timer(pos));
    run_rules(world, 3);
    EXPECT_EQ(world.node(pos), cat("default:", node_after));
    EXPECT_EQ(world.node(pos + offset), cat("default:", neighbour_after));
  }
}

TEST(LiquidReactions, HotAirSaltsWaterAndGivesWayToLava) {
  TestWorld world;
  world.keep_active({{4, 4, 4}, {4, 4, 4}});
  world.set({4, 4, 4}, "default:hot_air");
  world.set({4, 3, 4}, "default:liquid_water_source");
  // The lava touches the hot air only at a corner, and that is enough. Unlike the liquids, hot air
  // has reacted by the end of three seconds.
  world.set({5, 5, 5}, "default:liquid_lava_source");

  run_rules(world, 3);

  EXPECT_EQ(world.node({4, 3, 4}), "default:salt_block");
  EXPECT_EQ(world.node({4, 4, 4}), "air");
}

TEST(ChatHints, AnswerTheSenderAndLetTheMessageThrough) {
  TestWorld world;
  TestPlayer ann = world.join("ann");
  // Capitals do not matter in "a BUG", but "bug" at the very start of a message brings no hint.
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"bug here", 0}, {"a BUG", 2}, {"all my items are lost", 2}, {"a Ghost", 0}, {"report: no hud as a ghost", 5}};
  for (const auto& [message, hints] : cases) {
    // Empties the chat first, so that only the answers to this message are counted. The one line
    // beyond the hints is the message itself, which must still go out.
    ann.take_chat();
    ann.say(message);
    EXPECT_THAT(ann.take_chat(), AllOf(SizeIs(hints + 1), Contains(HasSubstr(std::string(message)))));
  }
}

}  // namespace
}  // namespace hollowdeep
