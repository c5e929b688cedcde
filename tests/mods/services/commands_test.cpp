/*
 * Types chat commands as a player and checks the answer, the effect on the world and what is left
 * on disk. Most tests go through reply, which gives back the chat lines of one command. The world
 * is kept on disk, so a test can stop it, plant a damaged or old file and start it again. Several
 * commands act in the next step or make the player wait, so the steps between them are part of the
 * test.
 */
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Commands : testing::Test {
  Commands() {
    for (const char* privilege : {"home", "ban", "server", "kill", "set_hp", "settime", "whereis"})
      ann.grant(privilege);
  }

  // Earlier chat is thrown away first, so the result holds what this command caused, with its
  // lines joined by a bar. No step passes, so an effect that comes with the next step is not there
  // yet.
  std::string reply(std::string_view command) {
    ann.take_chat();
    ann.say(command);
    return join(ann.take_chat(), "|");
  }

  // The world is stopped before the file is written, so that nothing it saves while stopping can
  // replace the text. Ann has to join again, as the tests go on using her. A failed ASSERT leaves
  // this helper but not the test that called it.
  void restart_with(std::string_view file, std::string_view text) {
    world.stop();
    ASSERT_EQ(write_file(world.path_of(file), text), std::nullopt);
    world.start();
    world.join("ann");
  }

  TestWorld world{{.on_disk = true}};
  // Made from world, so it has to be declared after it.
  TestPlayer ann = world.join("ann");
};

TEST_F(Commands, AHomeSurvivesAnImmediateStopAndKeepsItsLimits) {
  ann.go_to({7.25, -0.5, 0});
  EXPECT_EQ(reply("/sethome my_base"), "Saving ann w/ name my_base|Home set!");
  world.restart();
  // The home is at 7.25, so she is 600.5 away, half a metre beyond a limit of 600. Neither refusal
  // below starts the wait: the next /home goes through at once, and 2 seconds later 3 of its 5
  // seconds are left.
  world.join("ann").go_to({607.75, -0.5, 0});
  EXPECT_THAT(reply("/home my_base"), HasSubstr("must be 0.5 meters closer"));
  EXPECT_EQ(reply("/home"), "You don't have a home now! Set it using /sethome.");

  ann.go_to({0, -0.5, 0});
  EXPECT_EQ(reply("/home my_base"), "Teleported to home!");
  EXPECT_EQ(ann->pos().x, 7.25);
  world.step(2);
  EXPECT_THAT(reply("/home my_base"), HasSubstr("Wait another 3 secs"));
}

TEST_F(Commands, ADamagedHomesFileIsReadAsFarAsItGoesAndKept) {
  // A line without a name is its owner's unnamed home, which "-" asks for. Reading ends at the
  // nan, so the two homes before it are there and "late" is not, while the whole text is kept in
  // the .bad file.
  const std::string text = "10 20 30 red\n1 2 3 base red_fox\nnan 0 0 x ann\n4 5 6 late red_fox\n";
  restart_with("homes.cfg", text);
  EXPECT_THAT(world.take_errors(), ElementsAre(HasSubstr("homes.cfg")));
  EXPECT_EQ(read_file(world.path_of("homes.cfg.bad")), text);

  EXPECT_THAT(reply("/showhomes red_fox"), HasSubstr("missing privileges: home_other"));
  ann.grant("home_other");
  EXPECT_EQ(reply("/showhomes red_fox"), "Your bookmarks are:|  base");
  reply("/home - red");
  EXPECT_EQ(ann->pos(), (Vec3{10, 20, 30}));
}

// Chat writes out control characters and every byte of no whole letter, but a file of an older program may keep a name
// as it was typed. A home's name is kept as it is shown, and the name shown reaches the home.
TEST_F(Commands, AHomesNameIsKeptAndShownAsLettersAloneAndReachedByWhatIsShown) {
  using namespace std::string_literals;
  // The text has a zero byte in it. The s suffix makes a string of the full length, where a plain
  // literal would end at that byte.
  restart_with("homes.cfg",
               "7 8 9 hi\x07[2Jevil\xFF red_fox\n1 2 3 hi\x1B[2J\u202E\u2066"
               "evil\a\0\r\x9B ann\n"s);
  EXPECT_EQ(reply("/showhomes"), "Your bookmarks are:|  hi[2Jevil\uFFFD");
  EXPECT_THAT(reply("/home hi[2Jevil"), HasSubstr("don't have a 'hi[2Jevil' home"));
  EXPECT_EQ(reply("/home hi[2Jevil\uFFFD"), "Teleported to home!");
  EXPECT_EQ(ann->pos(), (Vec3{1, 2, 3}));

  ann.go_to({5, -0.5, 5});
  EXPECT_EQ(reply("/sethome a\x1B\x9B\u00E9"), "Saving ann w/ name a\\x1B\\x9B\u00E9|Home set!");
  EXPECT_EQ(reply("/showhomes"), "Your bookmarks are:|  a\\x1B\\x9B\u00E9|  hi[2Jevil\uFFFD");
  // Outlasts the wait that the last /home began.
  world.step(5);
  ann.go_to({0, -0.5, 0});
  EXPECT_EQ(reply("/home a\\x1B\\x9B\u00E9"), "Teleported to home!");
  EXPECT_EQ(ann->pos(), (Vec3{5, -0.5, 5}));
  world.stop();
  EXPECT_THAT(read_file(world.path_of("homes.cfg")).value_or(""), HasSubstr("5 -0.5 5 a\\x1B\\x9B\u00E9 ann\n"));
}

TEST_F(Commands, AFutureBanStrikesAtTheNextJoin) {
  restart_with("banlist.txt", "return {\"bo");
  EXPECT_THAT(world.take_errors(), ElementsAre(HasSubstr("banlist.txt.bad")));
  reply("/ban bob");
  EXPECT_EQ(reply("/ban bob"), "bob was added to the future ban list.");
  world.restart();

  // The stored entry is used up here: bob gets in, is thrown out and is now banned outright. That
  // is why the second join throws and the file no longer names him.
  world.join("bob");
  EXPECT_EQ(world.engine().objects.player("bob"), nullptr);
  EXPECT_THROW(world.join("bob"), std::runtime_error);
  EXPECT_THAT(*read_file(world.path_of("banlist.txt")), testing::Not(HasSubstr("bob")));
}

TEST_F(Commands, NamesAreReadWithoutTheBlanksAroundThem) {
  auto bob = world.join("bob");
  // The order matters, as the lines share one world: the last one lists carl because the line
  // before it added him.
  const std::pair<const char*, const char*> kReplies[] = {
      {"/whereis bob ", "bob now's at (0,-1,0). It's within 0 meters."},
      {"/hp !bob 3", "bob: HP has been set to 3."},
      {"/hp  bob\t4 ", "bob: HP has been set to 4."},
      {"/reset_achievements \tbob ", "ann reset bob's achievements"},
      {"/kill bob\t", "bob has been killed by ann."},
      {"/ban carl ", "carl was added to the future ban list."},
      {"/ban", R"(Future ban list: {"carl"})"},
  };
  for (const auto& [command, answer] : kReplies) EXPECT_EQ(reply(command), answer) << command;

  EXPECT_EQ(reply("/ban bob "), "Banned bob.");
  world.join("carl");
  EXPECT_EQ(world.engine().objects.player("carl"), nullptr);
  for (const char* name : {"bob", "carl"}) EXPECT_THROW(world.join(name), std::runtime_error) << name;
}

TEST_F(Commands, HpAndKillActInTheNextStep) {
  auto fox = world.join("red_fox");
  EXPECT_EQ(reply("/hp red_fox 0"), "Don't abuse your powers!");
  EXPECT_THAT(reply("/hp red_fox -3"), HasSubstr("to THIS!"));
  EXPECT_EQ(reply("/hp red_fox 5x"), "red_fox: HP has been set to 5.");
  EXPECT_EQ(fox->hp(), 20);
  world.step();
  EXPECT_EQ(fox->hp(), 5);

  // Both deaths are due in the next step, but the fox has left by then, so the one death counted
  // is ann's.
  reply("/kill red_fox");
  reply("/killme");
  fox.leave();
  world.step();
  EXPECT_EQ(std::ranges::count(world.events, Event::Type::death, &Event::type), 1);
  EXPECT_TRUE(has_got(world.default_(), "ann", "kill_oneself"));
}

TEST_F(Commands, TimeReadsBackWhatWasSetAndCountsChanges) {
  for (const char* bad : {"abc", "nan", "6:", ":5", "1:2:3"}) EXPECT_EQ(reply(cat("/time ", bad)), "Invalid time.");
  EXPECT_THAT(reply("/time 24:00"), HasSubstr("Invalid hour"));
  for (int minute = 10; minute < 19; ++minute) {
    reply(cat("/time 6:", minute));
    EXPECT_EQ(reply("/time"), cat("Current time is 6:", minute));
  }
  // The loop has set the time nine times and the command below is the tenth, which earns the
  // achievement. The six refused times do not count, or it would have come earlier.
  EXPECT_FALSE(has_got(world.default_(), "ann", "set_time"));
  // A day has 24000 units, so -6000 wraps round to 18000, which is 18:00.
  reply("/время -6000");
  EXPECT_EQ(reply("/time"), "Current time is 18:00");
  EXPECT_TRUE(has_got(world.default_(), "ann", "set_time"));
}

TEST_F(Commands, WhereisAndSpawnMeasureFromFlooredPositions) {
  world.join("bob").go_to({101.9, 0.5, 0});
  EXPECT_EQ(reply("/whereis bob"), "bob now's at (101,0,0). It's within 101 meters.");
  world.default_().lang["ann"] = "ru";
  EXPECT_THAT(reply("/whereis bob"), HasSubstr("101 метре отсуда."));

  ann.go_to({2001, 10, 0});
  EXPECT_THAT(reply("/spawn"), HasSubstr("too far (2001)"));
  // Rounded down this is 2000, which is still allowed, while 2001 is not.
  ann.go_to({2000.9, 10, 0});
  reply("/spawn");
  EXPECT_EQ(ann->pos(), Vec3{});
}

// Either moves a player who is falling, or who sits in a boat far from the place, and neither way is a fall.
TEST_F(Commands, HomeAndSpawnEndTheFallAndTheRide) {
  const auto is_damage = [](std::string_view line) { return contains(line, "got damaged"); };
  ann.go_to({10, -0.5, 0});
  reply("/sethome");
  world.fill({{28, -2, -3}, {34, -1, 3}}, "default:liquid_water_source");
  for (const char* command : {"/home", "/spawn"}) {
    ann.go_to({0, 100, 0});
    world.step(1);
    reply(command);
    world.step(2);
    EXPECT_EQ(std::ranges::count_if(world.log_lines(), is_damage), 0) << command;

    ann.go_to({30, 0, 0});
    Entity* boat = world.engine().objects.spawn("boats:boat", {31, -1, 0});
    ann.rightclick(*boat);
    ASSERT_EQ(ann->parent(), boat);
    // With the 2 seconds above this makes 8 since the last command, more than the 5 that /home
    // makes a player wait. The 6 at the end of the loop do the same for the next round.
    world.step(6);
    reply(command);
    world.step();
    EXPECT_EQ(ann->parent(), nullptr) << command;
    EXPECT_LT(ann->pos().x, 11) << command;
    world.step(6);
  }
}

TEST_F(Commands, KillemallSparesArrows) {
  struct Dummy : Entity {};
  for (const char* name : {"rodi:dummy", "rodi:dummy_arrow"}) {
    world.engine().objects.register_entity<Dummy>(name);
    // The radius nan falls back to one that takes in the mob at 3 and not the one at 12, so a
    // single removal is reported.
    for (const double x : {3, 12}) world.engine().objects.spawn(name, {x, 0, 0});
  }
  EXPECT_EQ(reply("/killemall nan"), "ann has removed 1 mobs around (0, 0, 0): \nrodi:dummy - 1, ");

  reply("/eff bob 2");
  EXPECT_THAT(world.log_lines(), Contains("set \"ann\" efficiency to 1 anyway"));
}

TEST_F(Commands, PhysicsCommandsRefuseWhatThePhysicsCannotUse) {
  const std::pair<const char*, const char*> kLines[] = {
      {"/eff -1", "efficiency to 1 anyway"},    {"/eff 1e308", "efficiency to 1 anyway"},
      {"/eff inf", "efficiency to 1 anyway"},   {"/at -0.5", "attack power to 1 anyway"},
      {"/ft -3", "fall tolerance to 1 anyway"}, {"/eff 0", "efficiency to 0"},
      {"/ft 5000", "fall tolerance to 5000"},   {"/at 2.5", "attack power to 2.5"},
  };
  for (const auto& [command, line] : kLines) {
    reply(command);
    EXPECT_EQ(world.log_lines().back(), cat("set \"ann\" ", line)) << command;
  }
  EXPECT_EQ(ann->physics, (Physics{.fall_tolerance = 5000, .attack_power = 2.5, .efficiency = 0}));

  // Efficiency is 0 at this point, and the refused value sets it to 1, so that digging gets
  // somewhere again.
  reply("/eff -1");
  EXPECT_GT(ann.dig({1, -1, 0}), 0);
}

TEST_F(Commands, ThePlayerListIsForgottenAtLeave) {
  ann->controls = {.sneak = true, .aux1 = true};
  world.step();
  EXPECT_EQ(ann->hud.elements().rbegin()->second.text, "1:\nann, \n");
  // The number of the list's element is kept so that the new screen can be filled up to the same
  // number. If the list were still remembered after the leave, the next step would remove an
  // element that is not its own.
  const int stale = ann->hud.elements().rbegin()->first;
  ann.leave();

  Player& back = *world.game().server.join("ann").player;
  while (back.hud.add({}) < stale) continue;
  world.step();
  EXPECT_NE(back.hud.find(stale), nullptr);
}

TEST_F(Commands, APunchSweepsAwayUnknownNodesNearby) {
  for (const int x : {4, 5}) world.map().set({x, -1, 0}, "gone:node");
  ann.punch({2, -1, 0});
  EXPECT_EQ(world.node({4, -1, 0}), "air");
  EXPECT_EQ(world.node({5, -1, 0}), "gone:node");
}

}  // namespace
}  // namespace hollowdeep
