#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "engine/storage/sql.h"
#include "engine/storage/world_folder.h"
#include "tests/engine/support/temporary_folder.h"
#include "tests/host/hardening/world_program.h"

namespace hollowdeep {
namespace {

using testing::HasSubstr;

namespace fs = std::filesystem;

constexpr std::string_view kWarning = "changed after world.sqlite last saved it";
constexpr std::string_view kCannotTell = "the start cannot tell which is newer";

// Bob has 9 trees, saved.
void make_the_world(const std::string& folder) {
  WorldProgram world(folder);
  for (const char* line : {"join ann", "join bob", "as bob", "give default:tree 9", "save"}) world.ask(line);
  ASSERT_EQ(world.program.finish().status, 0);
}

// Each dies and stays a ghost, which moves the pack into the ghost store of the save file.
const std::vector<std::string> kBothBecomeGhosts = {
    "join ann", "join bob", "as bob",  "sethp 0", "step", "step",           "submit g_close", "step",
    "save",     "as ann",   "sethp 0", "step",    "step", "submit g_close", "step",           "save",
};

// As a backup that takes the files in name order does: every file but the database's, and later those.
void copy_files(const std::string& from, const std::string& to, bool of_the_database) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename();
    if (name.starts_with("world.sqlite") == of_the_database)
      fs::copy(entry.path(), cat(to, "/", name), fs::copy_options::overwrite_existing);
  }
}

struct Start {
  int trees = 0;        // in bob's pack and in his ghost store
  bool warned = false;  // that the save file changed after the save
  bool kept_aside = false;
  bool cannot_tell = false;  // said so, and kept the save file as it was found
};

Start start(const std::string& folder) {
  WorldProgram world(folder);
  Start seen{.warned = world.ready.find(kWarning) != std::string::npos,
             .cannot_tell = world.ready.find(kCannotTell) != std::string::npos &&
                            fs::exists(cat(folder, "/save_file.skrit.found"))};
  world.ask("join bob");
  seen.trees = count_of(items_in(world.ask("inv")), "default:tree") +
               count_of(items_in(world.ask("inv ghosts:bob")), "default:tree");
  seen.kept_aside = fs::exists(cat(folder, "/save_file.skrit.saved"));
  EXPECT_EQ(world.program.finish().status, 0);
  return seen;
}

// The files are taken before the game plays on, and the database while it runs: after its saves, or at any point of
// any of them, as a kill there leaves it. The database's copy of the save file wins, without a word.
TEST(Copies, ACopyWhoseFilesAreOlderThanItsDatabaseStartsWithWhatTheDatabaseLastSaved) {
  const TemporaryFolder folders;
  const std::string model = folders.path_of("model");
  make_the_world(model);

  {
    const std::string running = folders.path_of("running"), copy = folders.path_of("copy");
    fs::copy(model, running, fs::copy_options::recursive);
    WorldProgram world(running);
    copy_files(running, copy, false);
    for (const std::string& line : kBothBecomeGhosts) world.ask(line);
    copy_files(running, copy, true);
    EXPECT_EQ(world.program.finish().status, 0);
    const Start seen = start(copy);
    EXPECT_EQ(seen.trees, 9);
    EXPECT_FALSE(seen.warned);
    EXPECT_FALSE(seen.kept_aside);
  }

  int copies = 0;
  for (const char* point : {"before_commit", "after_commit", "after_files"}) {
    for (int commit = 1;; ++commit) {
      const std::string kill = cat(point, ":", commit);
      const std::string running = folders.path_of(kill), copy = folders.path_of(cat(kill, " copy"));
      fs::copy(model, running, fs::copy_options::recursive);
      WorldProgram world(running, {cat("HOLLOWDEEP_KILL_IN_SAVE=", kill)});
      copy_files(running, copy, false);
      for (const std::string& line : kBothBecomeGhosts) world.program.send(line);
      const int status = world.program.finish().status;
      if (status == 0) break;
      ASSERT_EQ(status, -SIGKILL) << kill;
      copy_files(running, copy, true);

      ++copies;
      const Start seen = start(copy);
      EXPECT_EQ(seen.trees, 9) << kill;
      EXPECT_FALSE(seen.warned) << kill;
      EXPECT_FALSE(seen.kept_aside) << kill;
    }
  }
  // The start, the two saves asked for, the steps' own, each at three points.
  EXPECT_GE(copies, 3 * 3);
}

// The fingerprints of the save files that the running world's saves replaced, oldest first, as its database holds them.
std::vector<std::string> replaced_save_files(const std::string& folder) {
  SqlConnection sql(cat(folder, "/world.sqlite"), SqlConnection::Opening::untouched);
  return split(
      sql.first("SELECT data FROM records WHERE kind = 'file replaced' AND key = 'save_file.skrit'").value_or(""),
      '\n');
}

// The database remembers the save files that its last 200 saves replaced. Files taken before bob died and his trees
// went to his ghost store, and the database after many saves: up to 200 the copy starts right without a word; after
// more, it still starts with the database's copy, and says that it cannot tell, never that the older file changed
// after.
TEST(Copies, ACopyWhoseFilesAreOlderThanItsDatabaseByMoreSavesThanItRemembersIsNeverToldTheyAreNewer) {
  const TemporaryFolder folders;
  const std::string model = folders.path_of("model"), running = folders.path_of("running");
  make_the_world(model);
  fs::copy(model, running, fs::copy_options::recursive);
  WorldProgram world(running);
  constexpr int kAges[] = {199, 200, 201};
  const auto copy_of = [&](int age) { return folders.path_of(cat("older by ", age)); };
  const std::size_t before = replaced_save_files(running).size();
  for (const int age : kAges) copy_files(running, copy_of(age), false);
  for (const char* line : {"join bob", "as bob", "sethp 0", "step", "step", "submit g_close", "step", "save"})
    world.ask(line);

  // The file that the copies hold is the first that a save replaced after they were taken; `age` saves later it is
  // the `age`th from the end, until the database lets go of it. A step may hold two saves, so an age may be passed
  // over: each copy takes the database at the first age at or past its own.
  std::string taken;
  NameMap<bool> forgotten;  // by copy, whether its database had let go of the file
  while (forgotten.size() < std::size(kAges)) {
    const std::vector<std::string> now = replaced_save_files(running);
    if (taken.empty() && now.size() > before) taken = now[before];
    const auto at = std::ranges::find(now, taken);
    const bool gone = !taken.empty() && at == now.end();
    const int age = taken.empty() ? 0 : gone ? 201 : int(now.end() - at);
    for (const int wanted : kAges) {
      if (age < wanted || forgotten.contains(copy_of(wanted))) continue;
      copy_files(running, copy_of(wanted), true);
      forgotten[copy_of(wanted)] = gone;
    }
    world.ask("step 10");
  }
  EXPECT_EQ(world.program.finish().status, 0);
  EXPECT_FALSE(forgotten[copy_of(199)]);
  EXPECT_TRUE(forgotten[copy_of(201)]);

  for (const int age : kAges) {
    const Start seen = start(copy_of(age));
    EXPECT_EQ(seen.trees, 9) << age;
    EXPECT_FALSE(seen.warned) << age;
    EXPECT_FALSE(seen.kept_aside) << age;
    EXPECT_EQ(seen.cannot_tell, forgotten[copy_of(age)]) << age;
  }
}

// A save file edited after the save, while the game was down after a kill, is what the next start reads; what the
// database held for it is kept beside it, and the start says so.
TEST(Copies, ASaveFileEditedByHandAfterASaveWinsAndItsCopyIsKeptAside) {
  const TemporaryFolder folders;
  const std::string folder = folders.path_of("world");
  make_the_world(folder);
  {
    WorldProgram world(folder);
    for (const std::string& line : kBothBecomeGhosts) world.ask(line);
    world.program.signal(SIGKILL);
    world.program.wait();
  }
  const std::string file = cat(folder, "/save_file.skrit");
  const std::string saved = read_file(file).value();
  ASSERT_THAT(saved, HasSubstr("default:tree"));
  // Bob's ghost store, emptied by hand.
  const std::string edited = replace_all(saved, "default:tree 9", "");
  ASSERT_NE(edited, saved);
  ASSERT_EQ(write_file(file, edited), std::nullopt);

  const Start seen = start(folder);
  EXPECT_EQ(seen.trees, 0);
  EXPECT_TRUE(seen.warned);
  EXPECT_EQ(read_file(cat(file, ".saved")), saved);
}

}  // namespace
}  // namespace hollowdeep
