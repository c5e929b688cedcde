#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Those units write the tables that these tests set by hand.
TestWorld::Options bare() { return {.settings = {{"enable_damage", "true"}}, .without = {"zuarmour", "ghosts"}}; }

// The HP that a landing costs after so long a fall.
int landing_cost(TestWorld& world, TestPlayer& player, double height) {
  player->set_hp(20);
  world.default_().player_vw[player.name()] = height;
  world.step();
  return 20 - player->hp();
}

TEST(FallDamage, ARealFallHurtsOnce) {
  TestWorld world(bare());
  auto ann = world.join("ann");
  ann.go_to({0, 12, 0});
  world.step(2.5);

  EXPECT_THAT(20 - ann->hp(), testing::AllOf(testing::Ge(6), testing::Le(8)));
  EXPECT_EQ(world.default_().player_vw.get("ann"), 0);
}

// With the engine's own fall damage on as well, the landing kills before the game has counted the fall.
TEST(FallDamage, AFallThatKillsIsNotCountedAgainAfterTheRespawn) {
  TestWorld world({.settings = {{"enable_damage", "true"}}});
  auto ann = world.join("ann");
  ann->physics.fall_tolerance = 0;
  ann.go_to({0, 30, 0});
  world.step(5);

  EXPECT_EQ(std::ranges::count(world.events, Event::Type::death, &Event::type), 1);
  EXPECT_EQ(world.default_().player_vw.get("ann"), 0);
}

TEST(FallDamage, AllowanceWaterGhostsAndTesters) {
  TestWorld world(bare());
  auto ann = world.join("ann");
  world.step(1);
  EXPECT_EQ(landing_cost(world, ann, 5), 0);
  EXPECT_THAT(world.log_lines(), Contains("ann got damaged:\t0"));
  EXPECT_EQ(landing_cost(world, ann, 10), 5);

  world.default_().isghost.set("ann");
  EXPECT_EQ(landing_cost(world, ann, 10), 0);
  world.default_().isghost.erase("ann");

  ann.grant("server");
  ann.take_chat();
  ann.say("/immortal ann");
  EXPECT_EQ(landing_cost(world, ann, 10), 0);
  ann.say("/immortal ann\t");
  EXPECT_THAT(ann.take_chat(), ElementsAre("ann теперь бессмертен!", "ann теперь может сдохнуть!"));

  NodeDef puddle;
  puddle.walkable = false;
  world.engine().items.register_node("test:water", puddle);
  world.set(node_at(ann->pos()), "test:water");
  EXPECT_EQ(landing_cost(world, ann, 16), 1);
}

TEST(Sleep, TheNightIsSkippedOnceEveryoneLiesDown) {
  TestWorld world(bare());
  Default& d = world.default_();
  auto ann = world.join("ann"), bob = world.join("bob");
  d.lang["bob"] = "ru";
  world.engine().clock.set_time_of_day(0.9);
  ann.take_chat();
  bob.take_chat();

  d.in_bed.set("ann");
  world.step(3);
  EXPECT_EQ(ann->physics.speed, 0);
  EXPECT_EQ(ann->animation.speed, 0);
  EXPECT_THAT(ann.take_chat(), IsEmpty());

  d.in_bed.set("bob");
  world.step(4.3);
  EXPECT_THAT(ann.take_chat(), ElementsAre("Good night!!!"));
  EXPECT_THAT(bob.take_chat(), ElementsAre("Спокойной ночи!!!"));
  EXPECT_NEAR(world.engine().clock.time_of_day(), 0.23, 0.001);
  EXPECT_THAT(d.in_bed.names, IsEmpty());
  EXPECT_EQ(ann->physics.speed, 1);
}

TEST(Sleep, JumpingGetsOneUpUnlessStillClicking) {
  TestWorld world(bare());
  auto ann = world.join("ann");
  world.default_().in_bed.set("ann");
  ann->controls = {.jump = true, .RMB = true};
  world.step();
  EXPECT_EQ(ann->physics.jump, 0);

  ann->controls.RMB = false;
  world.step();
  EXPECT_EQ(ann->physics.jump, 1);
}

TEST(ArmourTick, ServesEveryPlayerInTheSameStep) {
  TestWorld world(bare());
  Default& d = world.default_();
  auto ann = world.join("ann"), bob = world.join("bob");
  for (const char* name : {"ann", "bob"}) {
    d.buffs.speed[name] = 1.2;
    d.ph_needto_update.set(name);
    d.buffs.lavaward[name] = 1;
    d.buffs.lavaward_initial[name] = 4;
  }
  world.step(1.1);
  EXPECT_EQ(bob->physics.speed, 1.2);
  EXPECT_EQ(d.buffs.lavaward.get("bob"), 3);

  world.step(4);
  EXPECT_EQ(ann->physics.speed, 1.2);
  EXPECT_EQ(d.buffs.lavaward.get("ann"), 5);
}

TEST(Immortal, IsHeldAtFullHealthUntilTheHelpScreenIsAnswered) {
  TestWorld world(bare());
  auto ann = world.join("ann");
  world.default_().immortal.set("ann");
  ann->set_hp(3);
  world.step();
  EXPECT_EQ(ann->hp(), 20);

  ann.forge("wikki_help_form", {{"quit", "true"}});
  ann->set_hp(3);
  world.step();
  EXPECT_EQ(ann->hp(), 3);
}

TEST(Animation, FollowsTheControls) {
  const struct {
    Controls keys;
    bool ghost;
    double first_frame, speed;
  } kSequence[] = {
      {{.up = true}, false, 168, 30},
      {{.up = true, .sneak = true}, false, 168, 15},
      {{.sneak = true}, false, 0, 15},
      {{.left = true, .sneak = true, .LMB = true}, false, 200, 15},
      {{.sneak = true, .LMB = true}, false, 189, 30},
      {{.up = true}, true, 0, 15},
      {{.up = true, .LMB = true}, true, 189, 30},
      {{.up = true, .sneak = true}, true, 0, 5},
      {{.sneak = true}, true, 0, 5},
      {{.up = true}, true, 0, 15},
  };
  TestWorld world(bare());
  auto ann = world.join("ann");
  for (const auto& row : kSequence) {
    SCOPED_TRACE(&row - kSequence);
    ann->controls = row.keys;
    world.default_().isghost.set("ann", row.ghost);
    world.step();
    EXPECT_EQ(ann->animation.frames.x, row.first_frame);
    EXPECT_EQ(ann->animation.speed, row.speed);
  }
}

}  // namespace
}  // namespace hollowdeep
