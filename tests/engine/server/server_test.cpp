/*
 * Drives a server without a game through steps, joins, chat and shutdowns, and checks the order in
 * which callbacks run and what is kept afterwards. Callbacks append to a string or a list, so that
 * one comparison shows both what ran and when. Errors that a test provokes must be collected with
 * take("error"), since BareServer expects none to be left when it is destroyed.
 */
#include "tests/engine/server/bare_server.h"
#include "tests/engine/support/temporary_folder.h"

namespace hollowdeep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Server, DelayedCallsRunByDueTimeAndNeverInTheStepThatMadeThem) {
  BareServer world;
  std::string order;
  world.engine.after(0.1, [&] { order += "b"; });
  world.engine.after(0.1, [&] { order += "c"; });
  // Made last but due first, so it runs before b and c. The call made inside it is due at once,
  // yet has to wait for the second step; without that rule, a call that renews itself with no
  // delay would keep a step from ending.
  world.engine.after(0, [&] {
    order += "a";
    world.engine.after(0, [&] { order += "d"; });
  });
  // Two steps are not enough for 0.25, the third is.
  world.engine.after(0.25, [&] { order += "e"; });

  for (const char* expected : {"abc", "abcd", "abcde"}) {
    world.step();
    EXPECT_EQ(order, expected);
  }
}

TEST(Server, ShutdownFinishesOnlyTheCallsThatAreDue) {
  BareServer world;
  std::string order;
  world.engine.hooks.shutdown.add([&] { order += "hook"; });
  world.engine.after(0, [&] { order += "due "; });
  world.engine.after(1, [&] { order += "later "; });
  world.server.shutdown();
  // Calls that are due run before the shutdown hooks, and the one due a second later is dropped.
  EXPECT_EQ(order, "due hook");
}

TEST(Server, ADelayedCallForAPlayerDoesNotReachTheirNextVisit) {
  BareServer world;
  bool ran = false;
  Player& ann = world.join("ann");
  // The call belongs to this visit and not to the name, so ann joining again before the step must
  // not receive it.
  world.engine.after(0, ann, [&](Player&) { ran = true; });
  world.server.leave(ann);
  world.join("ann");
  world.step();
  EXPECT_FALSE(ran);
}

TEST(Server, AThrowingCallbackIsLoggedAndTheStepGoesOn) {
  BareServer world;
  bool ran = false;
  world.engine.hooks.step.add([](double) { throw std::runtime_error("boom"); });
  world.engine.hooks.step.add([&](double) { ran = true; });
  world.step();
  EXPECT_TRUE(ran);
  EXPECT_THAT(world.take("error"), ElementsAre(HasSubstr("boom")));
}

TEST(Server, RefusesBadTakenAndBannedNames) {
  BareServer world;
  std::vector<std::string> heard;
  world.engine.hooks.prejoin.add([&](std::string_view name) {
    heard.emplace_back(name);
    return name == "eve" ? std::optional<std::string>("not you") : std::nullopt;
  });
  world.join("ann");
  world.engine.access.ban("bob");

  // Asks the server directly, because the join of BareServer dereferences the player, which is
  // null on a refusal. The long name has 21 letters.
  for (const char* name : {"", "../ann", "a b", "abcdefghijklmnopqrstu", "ann", "bob"})
    EXPECT_EQ(world.server.join(name).player, nullptr) << name;
  EXPECT_EQ(world.server.join("eve").refusal, "not you");
  // The hook hears of names that passed the other checks, so malformed, taken and banned ones are
  // missing here.
  EXPECT_THAT(heard, ElementsAre("ann", "eve"));
}

TEST(Server, ABanDuringAJoinDisconnectsAfterTheJoinHooks) {
  BareServer world;
  std::string order;
  // The ban comes from inside the first join hook. The second hook must still get a valid player,
  // so the disconnection waits until the hooks are through.
  world.engine.hooks.join.add([&](Player& player) { world.engine.access.ban(player.name()); });
  world.engine.hooks.join.add([&](Player&) { order += "join "; });
  world.engine.hooks.leave.add([&](Player&) { order += "leave"; });
  world.join("ann");
  world.server.settle();
  EXPECT_EQ(order, "join leave");
  EXPECT_EQ(world.engine.objects.player("ann"), nullptr);
}

TEST(Server, TheDeadRespawnAtTheStartUnlessAHookPlacesThem) {
  BareServer world;
  // Setting placed tells the server that the hook has chosen the position, so bob stays at x 9
  // while ann goes back to 0.
  world.engine.hooks.respawn.add([](Player& player, bool& placed) { placed = player.name() == "bob"; });
  Player &ann = world.join("ann"), &bob = world.join("bob");
  for (Player* player : {&ann, &bob}) {
    world.as(*player).go_to({9, -0.5, 0});
    player->set_hp(0);
  }
  world.step();
  EXPECT_EQ(ann.hp(), 20);
  EXPECT_EQ(ann.pos().x, 0);
  EXPECT_EQ(bob.pos().x, 9);
}

TEST(Server, ClockGrantsAndBansSurviveARestartButLoansAndRunSettingsDoNot) {
  const TemporaryFolder folder;
  double time_of_day = 0;
  {
    // The inner block ends this world before the second one opens the same folder. Settings passed
    // in the options hold for this run alone, unlike those made with set.
    BareServer world({.folder = folder.path(), .settings = {{"music", "true"}}});
    world.join("ann");
    world.engine.access.grant("ann", "whereis");
    world.engine.access.revoke("ann", "shout");
    world.engine.access.lend("ann", "fly");
    world.engine.access.ban("bob");
    world.engine.settings.set("language", "ru");
    world.step(50);
    time_of_day = world.engine.clock.time_of_day();
    EXPECT_TRUE(world.engine.access.has("ann", "fly"));
    EXPECT_TRUE(world.server.shutdown());
  }
  BareServer world({.folder = folder.path()});
  world.join("ann");
  // The default "shout" stays revoked, so a returning player is not given the defaults anew, and
  // the lent "fly" is gone.
  EXPECT_THAT(world.engine.access.privileges("ann"), ElementsAre("interact", "whereis"));
  EXPECT_TRUE(world.engine.access.is_banned("bob"));
  EXPECT_NEAR(world.engine.clock.time_of_day(), time_of_day, 1e-4);
  EXPECT_EQ(world.engine.settings.get("language"), "ru");
  EXPECT_EQ(world.engine.settings.get("music"), std::nullopt);
  EXPECT_TRUE(world.engine.settings.is_on("enable_damage"));
}

TEST(Server, AFileThatCannotBeWrittenFailsTheShutdown) {
  const TemporaryFolder folder;
  BareServer world({.folder = folder.path()});
  // The name treats settings.conf as a folder, so the write fails. The shutdown must report that
  // through its result as well as in the log.
  world.engine.hooks.shutdown.add([&] { world.engine.save_file("settings.conf/inside", "x"); });
  EXPECT_FALSE(world.server.shutdown());
  EXPECT_THAT(world.take("error"), ElementsAre(HasSubstr("inside")));
}

TEST(Chat, CommandsCheckPrivileges) {
  BareServer world({.singleplayer = true});
  Player &ann = world.join("ann"), &owner = world.join("singleplayer");
  EXPECT_FALSE(world.engine.access.has(owner, "fly"));

  world.as(ann).say("/grant ann settime");
  EXPECT_THAT(world.take("ann"), ElementsAre(HasSubstr("missing privileges: privs")));

  world.as(owner).say("/grant ann settime, fly");
  world.as(ann).say("/time 12000");
  world.as(ann).say("/time nan");
  // Noon is 12000, half of the day, and "nan" must leave the clock as it was.
  EXPECT_EQ(world.engine.clock.time_of_day(), 0.5);

  world.as(owner).say("/revoke ann all");
  // Throws away the replies to the commands so far, so that the last check sees just the two chat
  // lines. Ann's is missing there because "all" took her right to speak too.
  world.take("singleplayer");
  world.as(ann).say("hello");
  world.as(owner).say("hush");
  EXPECT_THAT(world.take("singleplayer"), ElementsAre("<singleplayer> hush"));
}

TEST(Chat, NamesAreReadWithoutTheBlanksAroundThem) {
  BareServer world({.singleplayer = true});
  world.join("ann");
  Player& owner = world.join("singleplayer");
  // Tabs count as blanks here, before, between and after the words; a name read with its tab would
  // match no player.
  world.as(owner).say("/grant \tann\tsettime ");
  world.as(owner).say("/msg ann\thello ");
  world.as(owner).say("/privs ann\t");
  EXPECT_TRUE(world.engine.access.has("ann", "settime"));
  EXPECT_THAT(world.take("ann"), Contains("Message from singleplayer: hello"));
  EXPECT_THAT(world.take("singleplayer"), Contains(HasSubstr("Privileges of ann: ")));
}

}  // namespace
}  // namespace hollowdeep
