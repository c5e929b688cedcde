/*
 * Runs the built program as a process of its own and checks what can be seen from outside: exit
 * status, output, errors and the files in the world's folder. Most tests start it, end it by the
 * end of its input, a signal or a kill, and start it again on the same world to see what was kept.
 * Others spoil a file in between and expect the start to be refused with the folder unchanged.
 * Status 0 means a good end, 1 a script with a mistake, 2 a refused start, and a negative number
 * the signal that ended it.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

#include "tests/engine/support/folder_contents.h"
#include "tests/engine/support/temporary_folder.h"
#include "tests/support/running_program.h"

namespace hollowdeep {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct ProgramTest : testing::Test {
  std::vector<std::string> options(std::vector<std::string> more = {"--json"}) const {
    more.insert(more.end(), {"--world", world, "--flat", "--seed", "7", "--singleplayer"});
    return more;
  }

  std::unique_ptr<RunningProgram> start() const {
    auto program = std::make_unique<RunningProgram>(options());
    // Reading the ready line here leaves the next line of output to be the answer to the first
    // command.
    EXPECT_THAT(program->read_line(), StartsWith(R"({"ok":true,"ready":true,"events":[)"));
    return program;
  }

  // Leaves the world as a kill does, with the last save in the database's log.
  void kill_after(std::string_view line) const {
    const auto doomed = start();
    doomed->ask(std::string(line));
    doomed->ask("save");
    doomed->signal(SIGKILL);
    // The wait matters: a process still holding the world would make the next start be refused.
    EXPECT_EQ(doomed->wait().status, -SIGKILL);
  }

  // A start that must fail, naming what it could not use, and leave the folder byte for byte as it was.
  void expect_refused(const std::string& complaint, const std::string& what) const {
    const auto before = contents_of(world);
    // The input ends at once, so that a start that wrongly succeeds also ends and fails the checks
    // instead of hanging.
    const auto outcome = RunningProgram(options()).finish();
    EXPECT_EQ(outcome.status, 2) << what;
    EXPECT_EQ(outcome.output, "") << what;
    EXPECT_THAT(outcome.errors, HasSubstr(complaint)) << what;
    EXPECT_EQ(contents_of(world), before) << what;
  }

  RunningProgram::Outcome run_script(std::string_view text, std::vector<std::string> more = {"--json"}) const {
    // The script lies beside the world and not in it, so it is not among the world's files.
    more.push_back(folder.path_of("script.txt"));
    EXPECT_EQ(write_file(more.back(), text), std::nullopt);
    return RunningProgram(options(more)).finish();
  }

  // Must stay above `world`, whose initial value is taken from it.
  TemporaryFolder folder;
  std::string world = folder.path_of("world");
};

TEST_F(ProgramTest, AnswersEachCommandWithOneLineAndStopsAtQuit) {
  // The comment, the blank lines and the `step` after `quit` would raise the count if they were
  // answered. The one mistake gives the whole run status 1.
  const auto outcome = run_script("# a comment\n\n  \nstep\r\nbogus\nquit\nstep\n");
  EXPECT_EQ(split(outcome.output, '\n').size(), 4u) << outcome.output;
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(run_script("step\nplayer").status, 0);
}

TEST_F(ProgramTest, AMistakeOnStandardInputIsNoFailure) {
  const auto program = start();
  // Unlike a script's mistake, one typed on standard input is answered and leaves the status at 0.
  EXPECT_THAT(program->ask("bogus"), StartsWith(R"({"ok":false,"error":)"));
  EXPECT_EQ(program->finish().status, 0);
}

TEST_F(ProgramTest, BadOptionsMakeNoWorld) {
  // The last two stand for a script: a path where nothing is, and a folder. Both must be found out
  // before the world's folder is made.
  const std::vector<std::string> mistakes[] = {
      {"--nonsense"}, {"--seed", "nan"}, {"--set", "novalue"}, {folder.path_of("missing.txt")}, {folder.path()}};
  for (std::vector<std::string> arguments : mistakes) {
    arguments.insert(arguments.end(), {"--world", world});
    const auto outcome = RunningProgram(arguments).finish();
    EXPECT_EQ(outcome.status, 2) << arguments[0];
    EXPECT_NE(outcome.errors, "") << arguments[0];
    EXPECT_FALSE(std::filesystem::exists(world)) << arguments[0];
  }
}

TEST_F(ProgramTest, ASettingHoldsForOneRun) {
  // One second in steps of 50 ms makes 20 steps. The second run, on the same world, makes 10
  // again, so the setting was not stored with the world.
  EXPECT_THAT(run_script("step 1\nstats", {"--json", "--set", "step_ms=50"}).output, HasSubstr(R"("steps":20,)"));
  EXPECT_THAT(run_script("step 1\nstats").output, HasSubstr(R"("steps":10,)"));
}

TEST_F(ProgramTest, APersonIsSparedTheLoadLinesButCanAskForThem) {
  EXPECT_THAT(run_script("step", {}).output, Not(HasSubstr("[OK]")));
  EXPECT_THAT(run_script("log 1000", {}).output, HasSubstr("[OK]"));
}

TEST_F(ProgramTest, KilledInMidRunItOpensWithItsLastSave) {
  const auto doomed = start();
  doomed->ask("set 5 5 5 default:stone");
  // No `save` is asked for, so the node survives only if the program saves by itself while it
  // steps.
  doomed->ask("step 11");
  // Sent without waiting for an answer, so that the kill comes while the program is still
  // stepping.
  doomed->send("step 1000000");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  doomed->signal(SIGKILL);
  EXPECT_EQ(doomed->wait().status, -SIGKILL);

  EXPECT_THAT(start()->ask("node 5 5 5"), HasSubstr(R"("name":"default:stone")"));
}

TEST_F(ProgramTest, ASignalSavesWhetherItIsWaitingOrStepping) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const auto program = start();
    // Both rounds use one world, so the stored value is the signal's own number; a value left by
    // the first round cannot pass for the second's.
    program->ask(cat("setmeta 0 -1 0 last ", signal));
    // SIGINT finds the program waiting for input, SIGTERM in the middle of a long step.
    if (signal == SIGTERM) program->send("step 10000000");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    program->signal(signal);
    EXPECT_EQ(program->wait().status, 0);
    EXPECT_THAT(start()->ask("node 0 -1 0"), HasSubstr(cat(R"("last":")", signal, '"')));
  }
}

TEST_F(ProgramTest, ASecondProcessIsRefused) {
  const auto first = start();
  const auto second = RunningProgram(options()).finish();
  EXPECT_EQ(second.status, 2);
  EXPECT_EQ(second.output, "");
  EXPECT_THAT(second.errors, HasSubstr(world));
  // The refused start must not have disturbed the first process, which can still save.
  EXPECT_THAT(first->ask("save"), StartsWith(R"({"ok":true)"));
}

// The database is read through its log as a kill left it, and neither gains nor loses a file.
TEST_F(ProgramTest, ADamagedDatabaseIsReportedAndLeftAlone) {
  // The second case spoils everything from this offset on, so it relies on the database having
  // pages of this size.
  constexpr std::size_t kPage = 4096;
  struct Damage {
    const char* where;
    bool in_the_head;  // which the log that a kill leaves holds anew, as the next test shows
    std::function<std::string(std::string)> done;
  };
  const Damage damages[] = {
      {"its head", true, [](std::string bytes) { return bytes.replace(0, 200, 200, 'x'); }},
      {"all but its first page", false,
       [](std::string bytes) { return bytes.replace(kPage, bytes.size() - kPage, bytes.size() - kPage, 'x'); }},
  };
  const std::string database = world + "/world.sqlite";
  // Three cases are run: both kinds of damage after a clean end, and the second one after a kill
  // too.
  for (const bool killed : {false, true}) {
    for (const auto& [where, in_the_head, damage] : damages) {
      if (killed && in_the_head) continue;
      // Each case needs a new world, since the damage of the one before is still in the folder.
      std::filesystem::remove_all(world);
      ASSERT_EQ(start()->finish().status, 0);
      if (killed) kill_after("set 5 5 5 default:stone");
      ASSERT_EQ(write_file(database, damage(read_file(database).value())), std::nullopt);
      expect_refused(cat(database, ": the database is damaged"), cat(where, killed ? ", killed" : ""));
    }
  }
}

// Every save changes the first page, so the log that a kill leaves holds a newer copy of it, which is what SQLite
// reads.
TEST_F(ProgramTest, ADamagedHeadThatTheLogOfAKillHoldsAgainIsNoDamage) {
  const std::string database = world + "/world.sqlite";
  ASSERT_EQ(start()->finish().status, 0);
  kill_after("set 5 5 5 default:stone");
  // Nothing may open the world between the kill and this line, or the log would be folded into the
  // file and could no longer make up for the damage.
  ASSERT_EQ(write_file(database, read_file(database).value().replace(0, 200, 200, 'x')), std::nullopt);

  const auto outcome = run_script("node 5 5 5\n");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_THAT(outcome.output, HasSubstr(R"("name":"default:stone")"));
}

// Root reads any file, so a folder stands where each file should. The single player joins while the world starts.
TEST_F(ProgramTest, AWorldFileThatCannotBeReadStopsTheStart) {
  // This run makes the files that are moved aside below, the player's own among them.
  ASSERT_EQ(start()->finish().status, 0);
  for (const std::string name : {"save_file.skrit", "singleplayer_XP"}) {
    const std::string path = world + "/" + name, aside = path + ".aside";
    std::filesystem::rename(path, aside);
    std::filesystem::create_directory(path);

    const auto outcome = RunningProgram(options()).finish();
    EXPECT_EQ(outcome.status, 2) << name;
    // The refusal comes before the ready line, so a reader of the output never takes the world for
    // open.
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(outcome.errors, AllOf(HasSubstr(path), HasSubstr("Is a directory")));

    std::filesystem::remove(path);
    std::filesystem::rename(aside, path);
  }
  // With the files back in place the world opens, so the refused starts did it no harm.
  EXPECT_EQ(start()->finish().status, 0);
}

// Every file is read before the database is opened, which would fold the log that a kill left into the file. Root
// reads any file whatever its mode, but not a link that leads to itself.
TEST_F(ProgramTest, AWorldLeftByAKillIsLeftAsItWasWhenAFileCannotBeRead) {
  ASSERT_EQ(start()->finish().status, 0);
  kill_after("set 5 5 5 default:stone");
  for (const std::string name : {"save_file.skrit", "singleplayer_XP"}) {
    const std::string path = world + "/" + name, aside = path + ".aside";
    std::filesystem::rename(path, aside);

    // Following the link leads back to it until the system gives up, for root as for anyone else.
    ASSERT_EQ(::symlink(path.c_str(), path.c_str()), 0);
    expect_refused(cat(path, ": Too many levels of symbolic links"), name);
    std::filesystem::remove(path);

    if (::geteuid() == 0) {
      std::cout << "Not tried, since root reads it: " << name << " without read permission\n";
    } else {
      // A copy is made unreadable, so that the real file keeps its mode and can be put back.
      std::filesystem::copy_file(aside, path);
      std::filesystem::permissions(path, std::filesystem::perms::none);
      expect_refused(cat(path, ": Permission denied"), name);
      std::filesystem::remove(path);
    }
    std::filesystem::rename(aside, path);
  }
  // After all the refusals the log must still hold the node, which was saved just before the kill.
  EXPECT_THAT(start()->ask("node 5 5 5"), HasSubstr(R"("name":"default:stone")"));
}

// A new world would save over the old one's files. settings.conf alone may be made by hand for a new world.
TEST_F(ProgramTest, AnEmptiedDatabaseIsRefusedBesideTheWorldsFiles) {
  const std::string database = world + "/world.sqlite", kept = folder.path_of("world.sqlite");
  for (const bool killed : {false, true}) {
    std::filesystem::remove_all(world);
    const auto first = start();
    first->ask("grant home");
    first->ask("say /sethome");
    first->ask("step 11");
    EXPECT_EQ(first->finish().status, 0);
    if (killed) kill_after("set 5 5 5 default:stone");
    // The complaint expected below names this file, so the test means nothing without it.
    ASSERT_TRUE(std::filesystem::exists(world + "/homes.cfg"));
    // Kept outside the world, where it does not count as one of its files.
    std::filesystem::copy_file(database, kept, std::filesystem::copy_options::overwrite_existing);

    // SQLite takes an empty file for a new database, so without the refusal this would become a
    // new world beside the old one's files.
    std::filesystem::resize_file(database, 0);
    expect_refused(cat(database, " is empty, yet the folder holds a world's other files (homes.cfg, save_file.skrit"),
                   killed ? "killed" : "");
    std::filesystem::remove(database);
    expect_refused(cat(database, " is missing"), killed ? "killed" : "");

    // After a kill the log still lies beside the database. The copy was made with that log in
    // place, so the two belong together and the world opens.
    std::filesystem::copy_file(kept, database);
    EXPECT_EQ(start()->finish().status, 0);
  }

  // The other side of the rule: a folder with nothing but settings is accepted, and the settings
  // stay as they were written.
  std::filesystem::remove_all(world);
  std::filesystem::create_directory(world);
  ASSERT_EQ(write_file(world + "/settings.conf", "enable_damage = false\n"), std::nullopt);
  EXPECT_EQ(run_script("player").status, 0);
  EXPECT_EQ(read_file(world + "/settings.conf"), "enable_damage = false\n");
}

TEST_F(ProgramTest, OneSeedAndScriptGiveOneTranscript) {
  const auto transcript = [&] {
    std::filesystem::remove_all(world);
    // Not flat, unlike the other tests, so that the comparison covers the generated land as well.
    RunningProgram program({"--world", world, "--seed", "7", "--singleplayer", "--json"});
    for (const char* line : {"step 1", "close", "give default:stone 9", "drop 4", "hold up jump", "step 12", "time 0",
                             "step 12", "player", "objects", "view", "inv", "hud", "count -9 -9 -9 9 9 9"})
      program.send(line);
    return program.finish().output;
  };
  const std::string first = transcript();
  // Two runs that failed early could be equal too, so the transcript must show that nodes were
  // counted.
  EXPECT_THAT(first, HasSubstr(R"("nodes":{)"));
  EXPECT_EQ(first, transcript());
}

}  // namespace
}  // namespace hollowdeep
