/*
 * Shoots bows at a player and at pigs, and drops ownerless arrows onto the ground and onto a
 * player. Each test builds its own world, acts through ann, steps time so that the arrow can fly,
 * and then reads health, wear, dropped items or the hurt events.
 */
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

// Who or what the console says hurt a player.
std::vector<std::string> hurts(TestWorld& world) {
  std::vector<std::string> seen;
  // The events are swapped for an empty list, so a second call reports just the hurts since the
  // first.
  for (const Event& event : std::exchange(world.events, {}))
    if (event.type == Event::Type::hp && event.change < 0) seen.push_back(cat(event.name, " ", event.text));
  return seen;
}

TEST(Bows, ShootOnlyWithArrowsInTheNextSlot) {
  TestWorld world;
  auto ann = world.join("ann"), bob = world.join("bob");
  bob.go_to({5.5, 0.5, 0});
  world.set({5, 0, 0}, "default:stone");
  world.set({6, 0, 0}, "default:stone");
  ann.wield("throwing:bow_wood");
  ann->inventory.set("main", 3, "throwing:arrow 2");
  ann.use();
  EXPECT_EQ(ann->wielded().wear, 0);

  ann.move({"main", 3}, {"main", 2});
  ann.look(0, 2);
  ann.use();
  world.step(0.5);
  EXPECT_EQ(ann->wielded().wear, 1310);
  EXPECT_EQ(ann.count("throwing:arrow"), 1);
  EXPECT_EQ(bob->hp(), 17);
  EXPECT_THAT(hurts(world), testing::ElementsAre("player ann"));
}

TEST(Bows, AWellAimedShotHitsAPigAtAnyRange) {
  TestWorld world;
  auto ann = world.join("ann");
  ann.wield("throwing:bow_steel");
  ann->inventory.set("main", 2, "throwing:arrow 99");
  for (double range = 1; range <= 10; range += 0.25) {
    Entity* pig = world.engine().objects.spawn("rodi:pig", {range, 0.5, 0});
    // The aim makes up for the fall, half of 9.8 times the flight time squared, less the 1.25 by
    // which the shot starts above its target. At range 10 the drop is about 1.40, so she aims 0.9
    // degrees up; at range 1 she aims some 51 degrees down.
    const double flight = range / 18.7, drop = 4.9 * flight * flight;
    ann.look(0, std::atan2(drop - 1.25, range) * 180 / kPi);
    ann.use();
    world.step(0.8);
    EXPECT_EQ(pig->hp(), 5) << range;
    pig->remove();
  }
}

TEST(Bows, AnOldArrowInFlightLandsAsAnItem) {
  TestWorld world;
  world.join("ann");
  world.engine().objects.spawn("throwing:arrow_entity", {9, 3, 0})->set_velocity({0, -5, 0});
  world.step(1);
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("throwing:arrow"));
}

TEST(Bows, AnOldArrowThatStrikesAPlayerIsNoMob) {
  TestWorld world;
  auto ann = world.join("ann");
  ann.go_to({9.5, 0.5, 0.5});
  world.engine().objects.spawn("throwing:arrow_entity", {9.5, 4, 0.5})->set_velocity({0, -5, 0});
  world.step(1);
  EXPECT_THAT(hurts(world), testing::ElementsAre("entity throwing:arrow_entity"));
}

}  // namespace
}  // namespace hollowdeep
