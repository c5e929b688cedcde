#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/storage/world_folder.h"
#include "tests/engine/support/folder_contents.h"
#include "tests/engine/support/temporary_folder.h"
#include "tests/host/hardening/world_program.h"

namespace hollowdeep {
namespace {

using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

std::string program() {
  if (const char* chosen = std::getenv("HOLLOWDEEP_PROGRAM")) return chosen;
  return fs::read_symlink("/proc/self/exe").replace_filename("hollowdeep");
}

// The program's exit status, or the negative signal that ended it.
int status_of(int waited) { return WIFSIGNALED(waited) ? -WTERMSIG(waited) : WEXITSTATUS(waited); }

// A start of the world with no command, under strace, which traces its writes to the database's files (or its other
// `calls` on them) into `trace`. It kills the program at the `kill_at`-th of them, or else the program kills itself
// once its start has put its files in place.
int start_under_strace(const std::string& folder, std::optional<int> kill_at, const std::string& trace = "/dev/null",
                       const std::string& calls = "pwrite64") {
  std::string command = cat("HOLLOWDEEP_KILL_IN_SAVE=after_files:1 strace -f -qq -o '", trace, "'");
  for (const char* file : {"", "-wal", "-shm", "-journal"}) command += cat(" -P '", folder, "/world.sqlite", file, "'");
  command += cat(" -e trace=", calls);
  if (kill_at) command += cat(" -e inject=", calls, ":signal=KILL:when=", *kill_at);
  command += cat(" '", program(), "' --world '", folder, "' --flat --seed 7 --json </dev/null >/dev/null 2>&1");
  // The shell reports a signal that ended the program as 128 and its number.
  const int status = status_of(std::system(command.c_str()));
  return status > 128 ? -(status - 128) : status;
}

bool has_strace() { return std::system("strace -V >/dev/null 2>&1") == 0; }

// Every later start must take the world, with all that its last save held.
TEST(Starts, AStartKilledAtAnyWriteLeavesAWorldThatStarts) {
  if (!has_strace()) GTEST_SKIP() << "killing the program at each write needs strace";
  const TemporaryFolder temporary;
  for (const bool is_new : {true, false}) {
    const std::string model = temporary.path_of(is_new ? "new model" : "closed model");
    if (!is_new) {
      WorldProgram world(model);
      for (const char* line : {"join ann", "give default:cobble 5", "save"}) world.ask(line);
      ASSERT_EQ(world.program.finish().status, 0);
    }
    const auto fresh_copy = [&](const std::string& name) {
      const std::string folder = temporary.path_of(cat(is_new ? "new " : "closed ", name));
      if (!is_new) fs::copy(model, folder);
      return folder;
    };
    const std::string trace = temporary.path_of("trace");
    ASSERT_EQ(start_under_strace(fresh_copy("counted"), std::nullopt, trace), -SIGKILL);
    const std::string traced = read_file(trace).value_or("");
    int writes = 0;
    for (std::size_t at = 0; (at = traced.find("pwrite64(", at)) != traced.npos; ++at) ++writes;
    EXPECT_GT(writes, 5);

    for (int write = 1; write <= writes; ++write) {
      const std::string folder = fresh_copy(cat(write));
      SCOPED_TRACE(cat(is_new ? "a new world" : "a world closed cleanly", ", killed at write ", write));
      ASSERT_EQ(start_under_strace(folder, write), -SIGKILL);
      WorldProgram world(folder);
      ASSERT_THAT(world.ready, HasSubstr(R"("ready":true)"));
      world.ask("join ann");
      EXPECT_EQ(count_of(items_in(world.ask("inv")), "default:cobble"), is_new ? 0 : 5);
      EXPECT_EQ(world.program.finish().status, 0);
    }
  }
}

// A refused start ends before the database is written, so that not even SQLite's own files change.
TEST(Starts, ARefusedStartLeavesTheFolderByteForByte) {
  const TemporaryFolder temporary;
  struct Refusal {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* message;
  };
  const auto in_place_of = [](const char* name) {
    return [name](const std::string& folder) {
      fs::remove(cat(folder, "/", name));
      fs::create_directory(cat(folder, "/", name));
    };
  };
  const Refusal refusals[] = {
      {"a folder for the save file", in_place_of("save_file.skrit"), "Is a directory"},
      {"a folder for the homes", in_place_of("homes.cfg"), "Is a directory"},
      {"a FIFO for the database",
       [](const std::string& folder) {
         fs::rename(cat(folder, "/world.sqlite"), cat(folder, "/aside"));
         ::mkfifo(cat(folder, "/world.sqlite").c_str(), 0644);
       },
       "not a regular file"},
      {"a FIFO for the journal",
       [](const std::string& folder) { ::mkfifo(cat(folder, "/world.sqlite-journal").c_str(), 0644); },
       "not a regular file"},
      // Garbage of the log's own size, beside the index that the kill left.
      {"a log that is not one",
       [](const std::string& folder) {
         const std::string log = cat(folder, "/world.sqlite-wal");
         ASSERT_EQ(write_file(log, std::string(fs::file_size(log), 'x')), std::nullopt);
       },
       "world.sqlite-wal is damaged"},
  };
  for (const auto& [what, make, message] : refusals) {
    const std::string folder = temporary.path_of(what);
    {
      WorldProgram world(folder, {"HOLLOWDEEP_KILL_IN_SAVE=after_files:3"});
      for (const char* line : {"join ann", "give default:cobble 5", "save", "save"}) world.ask(line);
      EXPECT_EQ(world.program.wait().status, -SIGKILL);
    }
    make(folder);
    const auto before = contents_of(folder);
    WorldProgram world(folder);
    const RunningProgram::Outcome outcome = world.program.finish();
    EXPECT_EQ(outcome.status, 2) << what;
    EXPECT_THAT(outcome.errors, HasSubstr(message)) << what;
    EXPECT_EQ(contents_of(folder), before) << what;
  }
}

// A disk of 4 MB of its own, mounted for as long as this lives, with only `free` kilobytes left. Mounting needs root.
class NearlyFullDisk {
 public:
  NearlyFullDisk(const std::string& path, int free) : path_(path) {
    mounted_ = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=4m") == 0;
    if (!mounted_) return;
    const auto space = fs::space(path);
    std::FILE* file = std::fopen(filler().c_str(), "w");
    const std::string block(1024, 'x');
    for (std::uintmax_t left = space.available / 1024; left > std::uintmax_t(free); --left)
      std::fwrite(block.data(), 1, block.size(), file);
    std::fclose(file);
  }
  ~NearlyFullDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }

  bool mounted() const { return mounted_; }
  void free() const { fs::remove(filler()); }

 private:
  std::string filler() const { return path_ + "/filler"; }

  std::string path_;
  bool mounted_ = false;
};

// With less room the start's commit fails, and the start is refused; with more, a later save fails.
TEST(Starts, AFirstStartThatMeetsAFullDiskLeavesANewWorld) {
  int refused = 0;
  for (const int free : {16, 24, 40, 64}) {
    const TemporaryFolder mount_point;
    const NearlyFullDisk disk(mount_point.path(), free);
    if (!disk.mounted()) GTEST_SKIP() << "a small disk of its own needs root, to mount it";
    const std::string folder = mount_point.path_of("world");
    SCOPED_TRACE(cat(free, " KB free"));
    {
      WorldProgram world(folder);
      const int status = world.program.finish().status;
      EXPECT_NE(status, 0);
      if (status == 2) {
        ++refused;
        EXPECT_TRUE(contents_of(folder).empty());
      }
    }
    disk.free();
    WorldProgram world(folder);
    EXPECT_THAT(world.ready, HasSubstr(R"("ready":true)"));
    EXPECT_EQ(world.program.finish().status, 0);
  }
  EXPECT_GT(refused, 0);
}

// A start whose commit fails removes the files that it made. Killed on the way, it must not leave a log with pages
// beside a missing database, which the next start would take for a world's.
TEST(Starts, AFirstStartKilledWhileItRemovesWhatAFullDiskLeftLeavesANewWorld) {
  if (!has_strace()) GTEST_SKIP() << "killing the program at each removal needs strace";
  for (const int free : {16, 40, 48, 56}) {
    // SQLite's journal, then the database, its log and its index.
    for (int removal = 1; removal <= 4; ++removal) {
      const TemporaryFolder mount_point;
      const NearlyFullDisk disk(mount_point.path(), free);
      if (!disk.mounted()) GTEST_SKIP() << "a small disk of its own needs root, to mount it";
      const std::string folder = mount_point.path_of("world");
      SCOPED_TRACE(cat(free, " KB free, killed at removal ", removal));
      start_under_strace(folder, removal, "/dev/null", "unlink");
      disk.free();
      WorldProgram world(folder);
      EXPECT_THAT(world.ready, HasSubstr(R"("ready":true)"));
      EXPECT_EQ(world.program.finish().status, 0);
    }
  }
}

}  // namespace
}  // namespace hollowdeep
