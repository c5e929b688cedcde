/*
 * Brings failures on a world kept on disk (kills, a full disk, a locked database, files that
 * cannot be read or written) and then opens it again to compare what it holds with what went in.
 * Two tests drive the world as a separate program, which a SIGKILL can end; the others run it
 * inside this process. Small guard classes bring on a failure in their constructors and lift it in
 * their destructors, so their scopes matter: good state is stored before the scope, and the world
 * is opened again only after the failure is lifted.
 */
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/storage/sql.h"
#include "host/json.h"
#include "mods/default/default.h"
#include "tests/host/hardening/effort.h"
#include "tests/host/hardening/world_program.h"
#include "tests/support/running_program.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

// Adds up stack sizes, not slots: stacks of 3 and 4 cobble with a null between them give 7. An
// empty slot is null, so it is tested before its name is looked up.
int count_in(const Json& slots) {
  int count = 0;
  for (const Json& stack : slots)
    if (!stack.is_null() && stack["name"] == "default:cobble") count += stack["count"].get<int>();
  return count;
}

// Each run adds one item, saves, and is killed while it shuffles all of them between a chest and the pack.
TEST(Disasters, AKilledWorldOpensWithEveryItemOfItsLastSave) {
  const TemporaryFolder folder;
  Random random(first_seed());
  // With the default of 4 the loop runs five times, 0 to 4, because a kill is judged by the count
  // at the start of the next run.
  for (int run = 0; run <= from_environment("HOLLOWDEEP_KILLS", 4); ++run) {
    RunningProgram program({"--world", folder.path(), "--flat", "--singleplayer", "--json", "--set", "language=en"});
    ASSERT_THAT(program.read_line(), HasSubstr(R"("ready":true)")) << "run " << run;
    if (run == 0) program.ask("set 2 0 0 default:chest");
    const int found = count_in(Json::parse(program.ask("inv"))["lists"]["main"]) +
                      count_in(Json::parse(program.ask("node 2 0 0"))["lists"]["main"]);
    // Run 3 must find 3: runs 0, 1 and 2 each saved one more cobble before they shuffled, and a
    // move changes where items lie but not how many there are.
    ASSERT_EQ(found, run);

    // Each of these lines waits for its reply, so the new item is saved before the first move is
    // sent. The moves below are sent without waiting, which lets the kill land among them.
    for (const char* line : {"give default:cobble", "save", "rightclick 2 0 0"}) program.ask(line);
    for (int turn = 0; turn < 60; ++turn) {
      const std::string own = cat("main:", random.between(1, 3)), chest = cat("main:", random.between(1, 3), "@2,0,0");
      program.send(random.one_in(2) ? cat("move ", own, " ", chest) : cat("move ", chest, " ", own));
      program.send(random.one_in(3) ? "step 1" : "save");
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, 60'000)));
    program.signal(SIGKILL);
    // The next run opens the same folder, so this process has to be gone first.
    program.wait();
  }
}

// While it lives, no file of this process can grow.
class FullDisk {
 public:
  // The signal is already ignored here, since members are initialised before this body runs. Only
  // the soft limit drops to 0; the hard limit stays, so that the destructor may raise the soft one
  // again without privileges.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  // Undone in reverse: were the handler put back first, a write under the limit of 0 could still
  // end the process.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // By default SIGXFSZ kills a process that writes beyond its limit. Ignored, it leaves the write
  // to fail with an error that the world can report. The handler found here is kept for the
  // destructor.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Disasters, AFullDiskIsReportedAndCostsNothingThatWasSaved) {
  TestWorld world({.on_disk = true});
  auto ann = world.join("ann");
  world.step(11);
  const auto last_good = read_file(world.path_of("save_file.skrit"));
  ann.give("default:cobble 7");
  {
    const FullDisk full;
    world.step(11);
  }
  EXPECT_THAT(world.take_errors(), Contains(HasSubstr("The world was not saved")));
  // The save that failed must leave the old file whole, byte for byte, neither cut short nor half
  // replaced.
  EXPECT_EQ(read_file(world.path_of("save_file.skrit")), last_good);

  // The 7 cobble came after the last good save, so they are there afterwards only if the restart,
  // with room on the disk again, stores them.
  world.restart();
  EXPECT_EQ(world.join("ann").count("default:cobble"), 7);
}

// A disk of 16 MB of its own, mounted for as long as this lives. Mounting needs root.
class SmallDisk {
 public:
  explicit SmallDisk(std::string path) : path_(std::move(path)) {
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=16m") == 0;
  }
  // MNT_DETACH takes the mount out of the tree even while a file on it is still open, so the
  // folder beneath can be removed afterwards.
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }

  bool mounted() const { return mounted_; }

  void fill() const {
    const std::string block(4096, 'x');
    std::FILE* filler = std::fopen(filler_path().c_str(), "w");
    // Flushing after each block brings the lack of room to light at once instead of leaving it in
    // the stream's buffer. The filler stays behind and holds the space until free() removes it.
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
  }
  void free() const { std::filesystem::remove(filler_path()); }

 private:
  std::string filler_path() const { return path_ + "/filler"; }

  std::string path_;
  bool mounted_ = false;
};

// A world that has run a while reuses its database's log, so that a commit needs no new room on the disk while a new
// file does.
TEST(Disasters, ASaveThatFillsTheDiskFailsAndTheDatabaseStillHoldsTheFile) {
  for (const bool killed : {true, false}) {
    // Declared before the disk and so destroyed after it: the mount is gone by the time its folder
    // is removed.
    const TemporaryFolder mount_point;
    const SmallDisk disk(mount_point.path());
    if (!disk.mounted()) GTEST_SKIP() << "a small disk of its own needs root, to mount it";
    const std::string folder = mount_point.path_of("world");
    {
      WorldProgram world(folder);
      for (const char* line : {"join ann", "join bob", "as bob", "give default:tree 9", "step 11", "save"})
        world.ask(line);
      // Each round covers 81 x 4 x 81 = 26,244 nodes with another material than the round before,
      // so each save has changed blocks to write.
      for (int fill = 0; fill < 400; ++fill) {
        constexpr const char* kNodes[] = {"dirt", "cobble", "wood", "sand"};
        world.ask(cat("fill -40 0 -40 40 3 40 default:", kNodes[fill % 4]));
        ASSERT_EQ(world.ask("save")["ok"], true);
      }
      disk.fill();
      // The player acting is bob. His death moves items between his pack and his ghost store, a
      // change that spans the database and the save file, just when the file cannot be written.
      for (const char* line : {"sethp 0", "step", "step", "submit g_close", "step"}) world.ask(line);
      const Json saved = world.ask("save");
      EXPECT_EQ(saved["ok"], false);
      EXPECT_THAT(saved.dump(), HasSubstr("save_file.skrit: No space left on device"));
      if (killed) {
        world.program.signal(SIGKILL);
        EXPECT_EQ(world.program.wait().status, -SIGKILL);
      } else {
        EXPECT_EQ(world.program.finish().status, 1);
      }
    }
    disk.free();
    WorldProgram world(folder);
    world.ask("join bob");
    const NameMap<int> pack = items_in(world.ask("inv")), store = items_in(world.ask("inv ghosts:bob"));
    // Either moment may come back, bob alive or a ghost, so pack and store are added up: 9 in all
    // means that nothing was lost or doubled between them.
    const auto held = [&](std::string_view item) { return count_of(pack, item) + count_of(store, item); };
    EXPECT_EQ(held("default:tree"), 9) << (killed ? "killed" : "ended");
    EXPECT_EQ(held("game_rules:rules"), 1) << (killed ? "killed" : "ended");
  }
}

// While it lives, the world's database takes no commit, as when another program holds it or the disk is full.
class LockedDatabase {
 public:
  // IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait for the first
  // write. Other connections can still read.
  explicit LockedDatabase(const std::string& path) : sql_(path) { sql_.run("BEGIN IMMEDIATE"); }
  ~LockedDatabase() { sql_.run("ROLLBACK"); }

 private:
  SqlConnection sql_;
};

// Every file and folder below `folder`, each with the size and a hash of what it holds. The database and the drafts
// beside files are left out unless asked for.
NameMap<std::string> files_in(const std::string& folder, bool with_database = false) {
  NameMap<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = std::filesystem::relative(entry.path(), folder);
    // The prefix also covers files that SQLite keeps beside the database, such as
    // world.sqlite-wal.
    if ((!with_database && name.starts_with("world.sqlite")) || name.ends_with(".tmp")) continue;
    const std::string content = entry.is_regular_file() ? read_file(entry.path()).value_or("unreadable") : "a folder";
    // std::hash need only agree within one run of the program, as both listings compared are made
    // in the same test.
    files[name] = cat(content.size(), " bytes, hash ", std::hash<std::string>{}(content));
  }
  return files;
}

TEST(Disasters, AFailedCommitWritesNoFileOfItsStepAndTheNextSaveWritesBoth) {
  TestWorld world({.on_disk = true});
  auto ann = world.join("ann");
  ann.grant("home");
  ann.give("default:cobble 3");
  world.step(11);
  const auto last_good = files_in(world.path_of(""));
  {
    const LockedDatabase locked(world.path_of("world.sqlite"));
    ann.give("default:cobble 4");
    ann.say("/sethome");
    world.default_().max_drumsticks = 30;
    world.step(11);
    EXPECT_THAT(world.take_errors(), Contains(HasSubstr("The world was not saved")));
    // Unchanged files show that they are not written ahead of a commit that then fails; otherwise
    // the new home and setting would stand beside an old database.
    EXPECT_EQ(files_in(world.path_of("")), last_good);
  }
  world.step(11);
  EXPECT_THAT(read_file(world.path_of("save_file.skrit")), Optional(HasSubstr("default.max_drumsticks = 30\n")));
  EXPECT_THAT(read_file(world.path_of("homes.cfg")), Optional(HasSubstr(" ann\n")));

  world.restart();
  EXPECT_EQ(world.default_().max_drumsticks, 30);
  EXPECT_EQ(world.join("ann").count("default:cobble"), 7);
}

// Root reads any file, so a folder stands where each file should.
TEST(Disasters, AWorldFileThatCannotBeReadStopsTheStartAndChangesNothing) {
  TestWorld world({.on_disk = true});
  world.join("ann").give("default:cobble 3");
  world.step(11);
  world.stop();
  for (const char* name : {"settings.conf", "save_file.skrit", "homes.cfg", "banlist.txt"}) {
    const std::string path = world.path_of(name), aside = path + ".aside";
    // A file the world has not written is absent, so the moves aside and back are both
    // conditional.
    if (std::filesystem::exists(path)) std::filesystem::rename(path, aside);
    std::filesystem::create_directory(path);
    // Taken with the folder already in place and with the database included, since a refused start
    // must not touch that either.
    const auto before = files_in(world.path_of(""), true);

    EXPECT_THAT([&] { world.start(); },
                ThrowsMessage<StorageError>(AllOf(HasSubstr(path), HasSubstr("Is a directory"))));
    EXPECT_EQ(files_in(world.path_of(""), true), before) << name;

    // Put right before the next name, so that each start fails on one file alone.
    std::filesystem::remove(path);
    if (std::filesystem::exists(aside)) std::filesystem::rename(aside, path);
  }
  world.start();
  EXPECT_EQ(world.join("ann").count("default:cobble"), 3);
}

TEST(Disasters, AWorldThatCannotBeWrittenIsRefusedAndLeftAsItIs) {
  TestWorld world({.on_disk = true});
  world.set({1, 2, 3}, "default:cobble");
  world.stop();
  {
    const FullDisk full;
    // The guard must end before the next start, which is to find the node as it was stored.
    EXPECT_THROW(world.start(), StorageError);
  }
  world.start();
  EXPECT_EQ(world.node({1, 2, 3}), "default:cobble");
}

}  // namespace
}  // namespace hollowdeep
