/*
 * Runs the per-player loop through whole steps of a test world and checks sleeping, buffs, the
 * immortal hold and animation. The tests join players, write the tables of Default or the controls
 * directly, step the world, then read physics, animation, HP or chat. Table and control changes
 * are expected to show only after a step, so the order of setting, stepping and checking matters.
 */
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Those units write the tables that these tests set by hand.
TestWorld::Options bare() { return {.settings = {{"enable_damage", "true"}}, .without = {"zuarmour", "ghosts"}}; }

TEST(Sleep, TheNightIsSkippedOnceEveryoneLiesDown) {
  TestWorld world(bare());
  Default& d = world.default_();
  auto ann = world.join("ann"), bob = world.join("bob");
  // Set after joining, because a join puts the language back to "en".
  d.lang["bob"] = "ru";
  world.engine().clock.set_time_of_day(0.9);
  // Empties both chats, since the checks below match the whole list of messages.
  ann.take_chat();
  bob.take_chat();

  d.in_bed.set("ann");
  // One of two players is in bed: she is held still, but no greeting comes yet.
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
  // Both keys are down, so the sleeper stays held. Below, jump is still down and only RMB is let
  // go, which is enough to get up.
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
  // Bob joined second. A loop that served just the first player in a step would leave his lavaward
  // at 1.
  EXPECT_EQ(bob->physics.speed, 1.2);
  EXPECT_EQ(d.buffs.lavaward.get("bob"), 3);

  world.step(4);
  EXPECT_EQ(ann->physics.speed, 1.2);
  // Goes past lavaward_initial, which is 4 here.
  EXPECT_EQ(d.buffs.lavaward.get("ann"), 5);
}

TEST(Immortal, IsHeldAtFullHealthUntilTheHelpScreenIsAnswered) {
  TestWorld world(bare());
  auto ann = world.join("ann");
  world.default_().immortal.set("ann");
  ann->set_hp(3);
  world.step();
  EXPECT_EQ(ann->hp(), 20);

  // Answering the form ends the hold, so the same 3 HP that was refilled to 20 above now stays.
  ann.forge("wikki_help_form", {{"quit", "true"}});
  ann->set_hp(3);
  world.step();
  EXPECT_EQ(ann->hp(), 3);
}

// The hold undoes each turn's harm at the next: what one turn brings is kept off unseen unless it adds up to the HP.
TEST(Immortal, DiesOfTheHarmOfOneTurnThatAddsUpToTheHp) {
  TestWorld world(bare());
  auto ann = world.join("ann");
  world.default_().immortal.set("ann");
  world.step();
  // While harm is held off hp() still reads 20, so each call asks for 12, a loss of 8.
  const auto hit = [&] { ann->set_hp(ann->hp() - 8, {.cause = "mob"}); };

  hit();
  hit();
  EXPECT_EQ(ann->hp(), 20);
  world.step();
  // If the 16 of the turn before still counted, the first of these hits would make 24 and kill.
  hit();
  hit();
  EXPECT_EQ(ann->hp(), 20) << "the harm of the turn before was undone";
  hit();
  EXPECT_EQ(ann->hp(), 0);
}

TEST(Animation, FollowsTheControls) {
  // The rows run in order on one player, so each also tests the change from the row before.
  // Sneaking slows a living walker from 30 to 15 and a ghost from 15 to 5; the last row checks
  // that a ghost gets back to 15.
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
