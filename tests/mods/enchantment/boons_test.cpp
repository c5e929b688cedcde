/*
 * Puts tools with boon strings in one player's hand and checks what changes in that player's
 * physics, health, drops and wear. The fixture joins "ann" to a fresh TestWorld, and hold() is the
 * way in: it swaps the held stack and then runs a step, after which the tests read the result.
 * Effects show up in two places, the player's own physics and the state kept in Default. Several
 * tests depend on the order of holds, because each swap must first undo what the item before it
 * did.
 */
#include "mods/default/player/physics.h"
#include "tests/support/test_world.h"

namespace hollowdeep::enchantment {
namespace {

class Boons : public testing::Test {
 protected:
  void hold(std::string_view boons, std::string_view tool = "enchantment:pick_iron") {
    ann.wield({tool, 1, 0, boons});
    world.step();
  }
  // Multiplies the speed stored in player_physics, as some other part of the game might while a
  // boon is in force.
  void scale_speed(double factor) { ph_override(d, *ann, {.speed = d.player_physics["ann"].speed * factor}); }

  TestWorld world;
  Default& d = world.default_();
  TestPlayer ann = world.join("ann");
};

TEST_F(Boons, ChangePhysicsWhileTheyAreHeld) {
  const Physics plain = ann->physics;
  // Mixes proper entries with a repeated kind, an empty entry, a name without a level and a number
  // without a name. The parser has to get through them and still apply the rest.
  hold("Antigravity 2;Casualty 1;Speed up 2;Hyper 2;Hyper 5;;Gut 9;Spikes;120");
  EXPECT_DOUBLE_EQ(ann->physics.jump, 1.5);
  EXPECT_DOUBLE_EQ(physics_in_force(d, "ann").fall_tolerance, 2.8);
  EXPECT_DOUBLE_EQ(ann->physics.attack_power, 1.25);
  EXPECT_DOUBLE_EQ(ann->physics.efficiency, 0.7);
  EXPECT_DOUBLE_EQ(ann->physics.speed, 1.4);
  EXPECT_EQ(d.pchants.size(), 81u);

  const Physics boosted = ann->physics;
  // The boosted tool is still in hand on rejoining, so the boons must be put on once: neither lost
  // nor multiplied a second time.
  ann.leave();
  world.join("ann");
  EXPECT_EQ(ann->physics, boosted);
  hold("");
  EXPECT_EQ(ann->physics, plain);
}

TEST_F(Boons, TwoItemsOfOneIdAreToldApart) {
  hold("Speed up 1");
  // Same item id, different metadata: a change check that compared ids alone would keep level 1.
  // Both expected efficiencies fit 0.15 off per level, 0.7 at level 2 above and 0.55 at level 3
  // here.
  hold("Speed up 3");
  EXPECT_DOUBLE_EQ(ann->physics.efficiency, 0.55);
  EXPECT_FALSE(has_boon(d, "ann", "Speed up 1"));
}

TEST_F(Boons, ComeOffCleanlyWhateverMultipliedThePhysicsMeanwhile) {
  hold("Hyper 5");
  scale_speed(0.5);
  hold("");
  // Compared exactly, so taking a boon off may not leave a rounding error behind.
  EXPECT_EQ(ann->physics.speed, 0.5);
  hold("Hyper 5");
  scale_speed(2);
  hold("");
  EXPECT_EQ(ann->physics.speed, 1);

  hold("Hyper 5");
  // A factor of zero cannot be divided out again, so it has to win even while the boon is held.
  scale_speed(0);
  EXPECT_EQ(ann->physics.speed, 0);
}

TEST_F(Boons, FireAffinityHealsOnlyAsItIsTakenInHand) {
  d.food_level["ann"] = 10;
  ann->set_hp(1);
  hold("Fire affinity 5");
  // The tool stays in hand for four more seconds, yet health may have risen by one point at most.
  world.step(4);
  EXPECT_LE(ann->hp(), 2);

  ann.grant("server");
  for (int time = 0; time < 40; ++time) {
    ann.say("/enchant Fire affinity 5");
    world.step();
  }
  EXPECT_GT(ann->hp(), 4);
}

TEST_F(Boons, ActOnDigs) {
  hold("Gut 3;Everlast 4", "enchantment:shovel_iron");
  world.set({4, 0, 0}, "default:dirt");
  ann.dig({4, 0, 0});
  EXPECT_THAT(world.dropped_items(), testing::Contains("default:sand"));
  // Everlast 4 leaves a quarter of the wear kMaxWear / 251, with integer division from left to
  // right.
  EXPECT_EQ(ann->wielded().wear, kMaxWear / 251 / 4);
}

TEST_F(Boons, OnANodeThatDropsNothingOnlyTendernessYieldsSomething) {
  constexpr int kDigs = 3;
  const struct {
    const char* boons;
    bool chest;
  } kCases[] = {{"", false},
                {"Tenderness 5", true},
                {"Tenderness 5;Treasurer 4", true},
                {"Treasurer 4", false},
                {"Gut 3;Arson 3", false}};
  for (const auto& [boons, chest] : kCases) {
    SCOPED_TRACE(boons);
    // Drops of the case before would otherwise be counted again.
    for (Entity* item : world.entities(ItemEntity::kName)) item->remove();
    hold("", "zutools:axe_diamond");  // the flags follow the item's id, so each case starts from none
    hold(boons, "enchantment:axe_diamond");
    for (int dig = 0; dig < kDigs; ++dig) {
      world.set({3, 0, 0}, "default:wormhole_chest");
      ann.dig({3, 0, 0});
    }

    // Each dig also throws out some obsidian, and an empty drop still carries the dig's experience.
    const std::vector<std::string> items = world.dropped_items();
    EXPECT_EQ(std::ranges::count(items, "default:wormhole_chest"), chest ? kDigs : 0);
    EXPECT_EQ(std::ranges::count(items, ""), chest ? 0 : kDigs);
    EXPECT_EQ(
        std::ranges::count_if(items, [](const std::string& item) { return item.starts_with("default:obsidian"); }),
        kDigs);
    // Two drops per dig, one chest or empty stack and one obsidian, so six for three digs.
    EXPECT_EQ(items.size(), 2u * kDigs);
  }
}

TEST_F(Boons, HighOnesAreSharedTwoLevelsLowerAtTheCostOfWear) {
  TestPlayer bob = world.join("bob");
  // Four nodes along an axis is within reach, as for bob and cy; five, as for "far", is not.
  bob.go_to({4, -0.5, 0});
  world.join("cy").go_to({0, -0.5, 4});
  world.join("far").go_to({5, -0.5, 0});
  hold("Everlast 2;Casualty 3");
  ann->controls = {.aux1 = true, .RMB = true};
  world.step(1);
  EXPECT_FALSE(has_boon(d, "bob", "Casualty 1"));
  world.step(0.5);
  EXPECT_TRUE(has_boon(d, "bob", "Casualty 1"));
  EXPECT_FALSE(has_boon(d, "far", "Casualty 1"));
  // The shared boon is listed for bob without altering his attack power.
  EXPECT_EQ(bob->physics.attack_power, 1);
  EXPECT_EQ(ann->wielded().wear, 800);

  // Changing the held item ends a boon that was received from someone else.
  bob.wield("default:dirt");
  world.step();
  EXPECT_FALSE(has_boon(d, "bob", "Casualty 1"));
}

}  // namespace
}  // namespace hollowdeep::enchantment
