/*
 * Drives the world's folder and its database through saves, staged files, kills, full disks and
 * damaged or misplaced files, and checks what each leaves behind. Several tests run the same steps
 * on a folder on disk and on one in memory, which must behave alike. Where a process has to die,
 * the work runs in the child of a death test, and the parent then opens what the child left on
 * disk. Refusals are checked by comparing the folder's contents before and after an opening that
 * throws. The fixture's folder stays open for the whole test, so tests that need a folder to
 * close, or several worlds, make their own beneath the same temporary folder.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <utility>

#include "engine/base/text.h"
#include "engine/storage/database.h"
#include "engine/storage/sql.h"
#include "engine/storage/start_check.h"
#include "engine/storage/world_folder.h"
#include "tests/engine/support/folder_contents.h"
#include "tests/engine/support/temporary_folder.h"

namespace hollowdeep {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::KilledBySignal;
using testing::Optional;
using testing::ThrowsMessage;

constexpr auto kNodes = Database::Layer::nodes, kEntities = Database::Layer::entities;
// The coordinates differ from each other and one is negative, so a swapped axis or a lost sign
// would show, as in the message that must hold "(1,-2,3)". The blocks of noise saved further down
// have z = 0 and so never overwrite this one.
constexpr NodePos kBlock{1, -2, 3};

// While this lives, no file can grow past a few bytes.
class FullDisk {
 public:
  // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write fails with an error instead, as it would on a full disk, so the signal has
  // to be ignored before the limit is lowered.
  FullDisk() : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    // Only the soft limit drops, to 4 bytes. The hard limit stays as it was, since a process
    // without privileges that lowers its hard limit cannot raise it again, and the destructor has
    // to.
    const rlimit tiny{4, old_limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  // Undone in the reverse order: the signal stays ignored until the limit is lifted, so no write
  // can meet the small limit with the default handler in place.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  sighandler_t old_handler_;
  rlimit old_limit_;
};

struct Storage : testing::Test {
  // The database closes at the end of this call, so the caller finds a finished file at
  // database_path. ADamagedBlockIsReportedAndKept looks for the word "more" of this text in the
  // stored data; another text here would leave that test with nothing to damage.
  void save_one_block() {
    Database database(folder);
    database.write_block(kNodes, kBlock, "stone and more stone");
    database.commit();
  }

  // Declared first because the folder's path is built from it, and because members are destroyed
  // in reverse: the world folder closes before the temporary folder that holds it goes.
  TemporaryFolder temporary;
  WorldFolder folder{temporary.path_of("world")};
  const std::string database_path = folder.path_of("world.sqlite");
};

TEST_F(Storage, FilesStayInsideTheFolderOnDiskAndInMemory) {
  WorldFolder in_memory("");
  ASSERT_EQ(write_file(temporary.path_of("secret"), "outside"), std::nullopt);
  for (WorldFolder* world : {&folder, &in_memory}) {
    // A climb out of the folder, a climb hidden behind a subfolder, an absolute path and an empty
    // name. The first three lead to a file that does exist, so exists() or read() would find it if
    // the name were followed.
    for (const std::string& name : {cat("../secret"), cat("a/../../secret"), temporary.path_of("secret"), cat("")}) {
      EXPECT_NE(world->write(name, "x"), std::nullopt) << name;
      EXPECT_FALSE(world->exists(name) || world->read(name)) << name;
    }
    // A refused write must not count as one, so the flag is still unset after four of them.
    EXPECT_FALSE(world->take_written());

    // The length of 5 is given because the text holds a zero byte, at which a plain literal would
    // end after "a". The carriage return and line feed check that nothing translates line endings.
    const std::string content("a\0\r\nb", 5);
    // Two dots within a name are not a step upwards, so this name is accepted where "../secret" is
    // not. The write also has to make the folder "schems" first.
    EXPECT_EQ(world->write("schems/a..b", content), std::nullopt);
    EXPECT_TRUE(world->exists("schems/a..b"));
    EXPECT_EQ(world->read("schems/a..b"), content);
    EXPECT_EQ(world->read("schems"), std::nullopt);
    // From the second round on, each content replaces a shorter one under the same name. The last
    // letter differs from the rest, so a lost or misplaced end shows even where the length is
    // right.
    for (const std::size_t size : {0, 1, 65'536, 300'001}) {
      std::string long_content(size, 'x');
      if (size > 0) long_content.back() = 'y';
      EXPECT_EQ(world->write("long", long_content), std::nullopt);
      EXPECT_EQ(world->read("long"), long_content) << size;
    }
    EXPECT_TRUE(world->take_written());
    // Taking the flag also clears it: the second call says false until something is written again.
    EXPECT_FALSE(world->take_written());
  }
  EXPECT_EQ(read_file(temporary.path_of("secret")), "outside");
}

TEST_F(Storage, OnlyTheWorldsOwnWritesMakeFolders) {
  // The free function makes no folders, so it fails here with a message that names the path.
  // WorldFolder::write makes the missing folder itself, as the write to "kept/file" shows.
  EXPECT_THAT(write_file(folder.path_of("loose/file"), "x"), Optional(HasSubstr("loose/file")));
  EXPECT_FALSE(folder.exists("loose"));
  EXPECT_EQ(folder.write("kept/file", "x"), std::nullopt);
  EXPECT_EQ(folder.read("kept/file"), "x");
}

TEST_F(Storage, AFailedWriteKeepsTheOldFile) {
  ASSERT_EQ(folder.write("notes", "old"), std::nullopt);
  // The temporary FullDisk lives until the end of the whole expression, so the limit holds during
  // the write and is gone again on the next line. Put in a statement of its own, the temporary
  // would be destroyed before the write began.
  const auto failure = (FullDisk(), folder.write("notes", "far too long"));
  EXPECT_THAT(failure, Optional(HasSubstr("notes")));
  EXPECT_EQ(folder.read("notes"), "old");
  EXPECT_FALSE(folder.exists("notes.tmp"));
}

// A large file is written as it is made, and stands or falls whole like any other.
TEST_F(Storage, AFileWrittenInPiecesIsWholeOrNotThereAtAll) {
  // Stands in for a content: write() calls it with a function that takes one piece at a time. The
  // three pieces make 6 bytes, so under a limit of 4 they cannot all reach the disk.
  const auto pieces = [](const auto& out) {
    for (const char* piece : {"ab", "cd", "ef"}) out(piece);
  };
  WorldFolder in_memory("");
  for (WorldFolder* world : {&folder, &in_memory}) {
    ASSERT_EQ(world->write("notes", "old"), std::nullopt);
    // The limit applies to files only, so the folder in memory takes all six bytes while the one
    // on disk fails and keeps "old".
    const auto failure = (FullDisk(), world->write("notes", pieces));
    if (world == &folder) {  // the disk is full after four bytes
      EXPECT_THAT(failure, Optional(HasSubstr("notes")));
      EXPECT_EQ(world->read("notes"), "old");
    } else {
      EXPECT_EQ(failure, std::nullopt);
      EXPECT_EQ(world->read("notes"), "abcdef");
    }

    ASSERT_EQ(world->write("notes", "old"), std::nullopt);
    const auto failing = [](const auto& out) {
      out("half");
      throw std::runtime_error("gave up");
    };
    // An exception from the code that makes the pieces passes through write() to the caller. By
    // then "half" has already been handed over, so the checks below prove that neither it nor a
    // temporary file is left in the folder.
    EXPECT_THROW(static_cast<void>(world->write("notes", failing)), std::runtime_error);
    EXPECT_EQ(world->read("notes"), "old");
    EXPECT_FALSE(world->exists("notes.tmp"));

    EXPECT_EQ(world->write("schems/notes", pieces), std::nullopt);
    EXPECT_EQ(world->read("schems/notes"), "abcdef");
  }
}

// Read in pieces, a file is the same as read whole, wherever it lies; one that cannot be read to its end says so.
TEST_F(Storage, AFileReadInPiecesIsTheFileReadWhole) {
  const auto in_pieces = [](const WorldFolder& world, std::string_view name) -> std::optional<std::string> {
    // Asks for pieces of at most 3 bytes, so the 8 bytes of "abcdefgh" need at least three calls
    // of next(), and the last piece is shorter than the others.
    auto pieces = world.read_in_pieces(name, 3);
    if (!pieces) return std::nullopt;
    std::string text;
    // next() appends to the text and returns false once there is nothing more. `size` holds the
    // length before each call, so the difference is the length of the piece just read.
    for (std::size_t size = 0; pieces->next(text); size = text.size()) EXPECT_LE(text.size() - size, 3U);
    // next() also stops at an error, so a file cut short looks like one that ended. Only failed()
    // tells the two apart, which is why it is asked after the loop.
    return pieces->failed() ? std::optional<std::string>("failed") : text;
  };
  WorldFolder in_memory("");
  for (WorldFolder* world : {&folder, &in_memory}) {
    ASSERT_EQ(world->write("schems/notes", "abcdefgh"), std::nullopt);
    ASSERT_EQ(world->write("empty", ""), std::nullopt);
    ASSERT_EQ(world->stage("staged", "new"), std::nullopt);
    for (const char* name : {"schems/notes", "empty", "staged", "missing", "../notes"})
      EXPECT_EQ(in_pieces(*world, name), world->read(name)) << name;
    // The loop above only proves that both ways of reading agree, which they would also do if
    // neither found the staged file. This pins the content itself.
    EXPECT_EQ(in_pieces(*world, "staged"), "new");
  }
  EXPECT_EQ(in_pieces(folder, "schems"), "failed");  // a folder opens, but cannot be read
}

// Opening a pipe would wait for a writer that never comes, and the world would stand still.
TEST_F(Storage, APipeInTheFolderIsNotRead) {
  ASSERT_EQ(folder.write("schems/notes", "abc"), std::nullopt);
  ASSERT_EQ(::mkfifo(folder.path_of("schems/pipe").c_str(), 0644), 0);
  ::alarm(10);  // a read that waits ends the test
  EXPECT_EQ(folder.read("schems/pipe"), std::nullopt);
  EXPECT_FALSE(folder.read_in_pieces("schems/pipe").has_value());
  EXPECT_EQ(read_file(folder.path_of("schems/pipe")), std::nullopt);
  ::alarm(0);
  EXPECT_EQ(folder.read("schems/notes"), "abc");
}

TEST_F(Storage, AStagedFileTakesItsPlaceOnlyWhenPublished) {
  WorldFolder in_memory("");
  for (WorldFolder* world : {&folder, &in_memory}) {
    // What another process would read; a folder in memory has no other reader.
    const auto outside = [&](std::string_view name) {
      // read() on the folder answers with the staged content first, so the file on disk has to be
      // read directly, past the folder, to see whether it has changed yet.
      return world->in_memory() ? world->read(name) : read_file(world->path_of(name));
    };
    ASSERT_EQ(world->write("notes", "old"), std::nullopt);
    // Clears the flag that the write of "old" set, so that the check further down can only be met
    // by the calls of stage().
    world->take_written();

    // The second call replaces what the first one staged: one file waits under this name, with
    // "newer" in it.
    for (const char* content : {"new", "newer"}) ASSERT_EQ(world->stage("notes", content), std::nullopt);
    ASSERT_EQ(world->stage("schems/fresh", "first"), std::nullopt);
    EXPECT_TRUE(world->take_written());
    EXPECT_EQ(world->read("notes"), "newer");
    EXPECT_EQ(world->read_if_exists("schems/fresh"), "first");
    EXPECT_TRUE(world->exists("schems/fresh"));
    if (!world->in_memory()) {
      EXPECT_EQ(outside("notes"), "old");
      EXPECT_EQ(outside("schems/fresh"), std::nullopt);
    }

    EXPECT_EQ(world->publish(), std::nullopt);
    EXPECT_EQ(outside("notes"), "newer");
    EXPECT_EQ(outside("schems/fresh"), "first");
    EXPECT_FALSE(world->exists("notes.tmp") || world->exists("schems/fresh.tmp"));
  }
}

TEST_F(Storage, WhatIsStillStagedWhenTheFolderClosesIsDropped) {
  {
    // A folder of its own, because its destructor is what is tested and the fixture's folder lives
    // until the test is over.
    WorldFolder world(temporary.path_of("closing"));
    ASSERT_EQ(world.write("notes", "old"), std::nullopt);
    ASSERT_EQ(world.stage("notes", "never published"), std::nullopt);
    ASSERT_EQ(world.stage("other", "never published"), std::nullopt);
  }
  EXPECT_EQ(read_file(temporary.path_of("closing/notes")), "old");
  EXPECT_FALSE(std::filesystem::exists(temporary.path_of("closing/notes.tmp")) ||
               std::filesystem::exists(temporary.path_of("closing/other")) ||
               std::filesystem::exists(temporary.path_of("closing/other.tmp")));
}

TEST_F(Storage, AFileThatCannotBePutInPlaceStaysStagedAndAWriteReplacesWhatIsStaged) {
  ASSERT_EQ(folder.write("notes", "old"), std::nullopt);
  ASSERT_EQ(folder.stage("notes", "far too long"), std::nullopt);
  // Publishing is what puts the content at the file's place, so that is where the full disk is
  // felt. The staged content survives the failure, which lets the second publish() below succeed
  // without staging again.
  EXPECT_THAT((FullDisk(), folder.publish()), Optional(HasSubstr("notes")));
  EXPECT_EQ(read_file(folder.path_of("notes")), "old");
  EXPECT_EQ(folder.read("notes"), "far too long");
  EXPECT_FALSE(std::filesystem::exists(folder.path_of("notes.tmp")));
  // "notes" was first written at once, but a later version has been staged since, so it is no
  // longer reported as such. Neither the failed publish nor the one that succeeds below puts it on
  // this list.
  EXPECT_THAT(folder.take_written_at_once(), IsEmpty());

  EXPECT_EQ(folder.publish(), std::nullopt);
  EXPECT_EQ(read_file(folder.path_of("notes")), "far too long");
  EXPECT_THAT(folder.take_written_at_once(), IsEmpty());

  ASSERT_EQ(folder.stage("notes", "staged"), std::nullopt);
  ASSERT_EQ(folder.write("notes", "written at once"), std::nullopt);
  // A direct write is newer than what was staged before it, so the staged version is dropped. If
  // it stayed, the next publish() would put "staged" over "written at once".
  EXPECT_THAT(folder.staged(), IsEmpty());
  EXPECT_EQ(read_file(folder.path_of("notes")), "written at once");
  EXPECT_THAT(folder.take_written_at_once(), ElementsAre("notes"));
}

// Root reads any file, but not a folder that stands where a file should.
TEST_F(Storage, OnlyAMissingFileReadsAsNothing) {
  EXPECT_EQ(folder.read_if_exists("missing"), std::nullopt);
  std::filesystem::create_directory(folder.path_of("blocked"));
  EXPECT_EQ(folder.read("blocked"), std::nullopt);
  // read() gives nothing both for a missing file and for one that cannot be read. read_if_exists()
  // gives nothing only where there is no file to find, and throws with the path and the system's
  // reason otherwise, so that a caller cannot mistake an unreadable file for a new one.
  EXPECT_THAT([&] { folder.read_if_exists("blocked"); },
              ThrowsMessage<StorageError>(AllOf(HasSubstr(folder.path_of("blocked")), HasSubstr("Is a directory"))));
  EXPECT_EQ(folder.read_if_exists("../outside"), std::nullopt);
}

TEST_F(Storage, ASecondProcessIsRefusedUntilTheFirstLetsGo) {
  // Runs in the child process of a death test, and each path out of it ends that process: status 2
  // for a refusal, 0 for a folder that opened. std::_Exit runs no destructors and no exit
  // handlers, so the child does not clean up objects that it shares with the parent by the fork.
  const auto open_or_exit = [&] {
    try {
      WorldFolder second(temporary.path_of("other"));
    } catch (const StorageError& refusal) {
      // A death test compares its pattern with what the child printed on stderr, so the refusal is
      // printed there.
      std::fputs(refusal.what(), stderr);
      std::_Exit(2);
    }
    std::_Exit(0);
  };
  {
    const WorldFolder first(temporary.path_of("other"));
    EXPECT_EXIT(open_or_exit(), testing::ExitedWithCode(2), "in use by another process");
  }
  EXPECT_EXIT(open_or_exit(), testing::ExitedWithCode(0), "");
}

TEST_F(Storage, ReadsSeeWritesBeforeAndAfterTheCommit) {
  WorldFolder in_memory("");
  for (WorldFolder* world : {&folder, &in_memory}) {
    Database database(*world);
    database.write_block(kEntities, kBlock, "a sheep");
    database.write_record("player", "bob", "old");
    database.write_record("player", "cy", "old");
    database.commit();

    // An empty block is still a block: it reads as "" and has_block() says true, unlike the erased
    // one below, which reads as nothing.
    database.write_block(kNodes, kBlock, "");
    database.erase_block(kEntities, kBlock);
    // The key would close a quoted SQL string and comment out the rest if it were pasted into a
    // statement. Its data is empty, and must come back as "" and not as a missing record.
    database.write_record("player", "ann'--", {});
    database.erase_record("player", "bob");
    database.write_record("ban", "dee", "x");
    // The commit is the loop's step: round 0 reads changes that are still pending, then they are
    // committed, and round 1 must read the same from the database. The commit after round 1 has
    // nothing new to store.
    for (int round = 0; round < 2; ++round, database.commit()) {
      EXPECT_EQ(database.read_block(kNodes, kBlock), "");
      EXPECT_TRUE(database.has_block(kNodes, kBlock));
      EXPECT_FALSE(database.has_block(kEntities, kBlock) || database.read_block(kEntities, kBlock));
      EXPECT_THAT(database.record_keys("player"), ElementsAre("ann'--", "cy"));
      EXPECT_EQ(database.read_record("player", "ann'--"), "");
      EXPECT_EQ(database.read_record("player", "bob"), std::nullopt);
    }
  }
}

TEST_F(Storage, AKilledProcessLeavesItsLastCommit) {
  // SIGKILL cannot be caught, so neither the destructor of the database nor any other cleaning up
  // runs after the second write.
  const auto play_until_killed = [&] {
    Database database(folder);
    database.write_block(kNodes, kBlock, "saved");
    database.commit();
    database.write_block(kNodes, kBlock, "not saved");
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(play_until_killed(), KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Database(folder).read_block(kNodes, kBlock), "saved");
}

// The first commit makes the file and takes its lock; one that fails lets go of both.
TEST_F(Storage, AFailedCommitStoresNothingAndIsTriedAgain) {
  {
    Database database(folder);
    database.write_block(kNodes, kBlock, "stone");
    database.write_record("world", "seed", "7");
    EXPECT_THROW((FullDisk(), database.commit()), StorageError);
    // Opened beside the first database, which still holds its pending writes. It could not be
    // opened if the failed commit had kept its lock or left half a file behind.
    EXPECT_FALSE(Database(folder).has_block(kNodes, kBlock));
    // The failed commit kept the pending writes, so the same call stores them now without their
    // being written again.
    database.commit();
  }
  EXPECT_EQ(Database(folder).read_block(kNodes, kBlock), "stone");
  EXPECT_EQ(Database(folder).read_record("world", "seed"), "7");
}

TEST_F(Storage, ADamagedBlockIsReportedAndKept) {
  save_one_block();
  SqlConnection sql(database_path);
  // "more" becomes "mere", so the data keeps its length and stays readable as a value. Only a
  // check of the content itself can find this damage.
  const std::string damaged = replace_all(sql.first("SELECT data FROM blocks").value(), "more", "mere");
  sql.run("UPDATE blocks SET data = ?", {SqlConnection::Blob{damaged}});

  Database database(folder);
  EXPECT_THAT([&] { database.read_block(kNodes, kBlock); }, ThrowsMessage<StorageError>(HasSubstr("(1,-2,3)")));
  // Once the read has found the damage, neither an erase nor a write may replace the stored bytes.
  // The commit does not throw, yet the data afterwards is still the damaged one, and "fresh
  // terrain" is not stored over it.
  database.erase_block(kNodes, kBlock);
  database.write_block(kNodes, kBlock, "fresh terrain");
  database.commit();
  EXPECT_EQ(sql.first("SELECT data FROM blocks"), damaged);
}

TEST_F(Storage, AnUnusableDatabaseIsReportedAndLeftAlone) {
  save_one_block();
  const std::string sound = read_file(database_path).value();
  // SQLite keeps the user version as four bytes, highest first, from offset 60 of the file, so
  // byte 63 is the lowest: 9 there reads as version 9, and 0 as a database that was never given a
  // version.
  constexpr std::size_t kPage = 4096, kLowByteOfVersion = 63;
  // cat() makes a copy, so each case starts from the sound file. A zero byte has to be given as
  // {'\0'}, since the literal "\0" would make an empty string and patch nothing.
  const auto patched = [&](std::size_t at, std::string bytes) { return cat(sound).replace(at, bytes.size(), bytes); };

  const std::pair<std::string, const char*> cases[] = {
      {"this is not a database, though it has the name of one", "damaged"},
      {sound.substr(0, kPage * 2), "damaged"},
      {patched(kPage, std::string(kPage, 'x')), "damaged"},
      {patched(kLowByteOfVersion, "\x09"), "format version 9"},
      {patched(kLowByteOfVersion, {'\0'}), "not a world database"},
  };
  for (const auto& [content, complaint] : cases) {
    ASSERT_EQ(write_file(database_path, content), std::nullopt);
    // The whole folder is compared and not just the database, since opening a database with SQLite
    // can also make a log and an index beside it.
    const auto before = contents_of(folder.path_of(""));
    EXPECT_THAT([&] { Database database(folder); },
                ThrowsMessage<StorageError>(AllOf(HasSubstr("world.sqlite"), HasSubstr(complaint))));
    EXPECT_EQ(contents_of(folder.path_of("")), before) << complaint;
  }
}

// How a world can be left: shut down, which folds the log into the file and removes it, or killed, which leaves the
// last commit in the log, beside the index that SQLite keeps of it. Copying a world may leave the index behind.
enum class Left { shut_down, killed, killed_and_copied_without_index };
constexpr Left kEveryWay[] = {Left::shut_down, Left::killed, Left::killed_and_copied_without_index};

// Writes one block and ends the way `how` says. A clean end runs in this process; a kill runs in a
// child of a death test, as it ends the process that commits. The caller must have no database
// open on this world.
void leave(const WorldFolder& world, Left how, std::string_view last) {
  const auto commit = [&] {
    Database database(world);
    database.write_block(kNodes, kBlock, last);
    database.commit();
    // Raised while the database is still open. A return would run its destructor, which closes
    // SQLite's last connection and so folds the log into the file.
    if (how != Left::shut_down) std::raise(SIGKILL);
  };
  if (how == Left::shut_down) return commit();
  EXPECT_EXIT(commit(), KilledBySignal(SIGKILL), "");
  // SQLite can rebuild the index from the log, so a world copied without it is complete.
  if (how == Left::killed_and_copied_without_index) std::filesystem::remove(world.path_of("world.sqlite-shm"));
}

// Many blocks of text that does not compress, which fill pages that the last commit's log leaves alone.
void save_many_blocks(const WorldFolder& world) {
  // A fixed seed, so each run saves the same bytes.
  std::minstd_rand random(7);
  Database database(world);
  // 40 blocks of 3000 bytes make 120,000 bytes, about 30 pages of 4096, far more than the commit
  // of one small block that follows touches.
  for (int x = 0; x < 40; ++x) {
    std::string noise(3000, ' ');
    for (char& letter : noise) letter = char(random());
    database.write_block(kNodes, {x, 0, 0}, noise);
  }
  database.commit();
}

// Opening must fail with a message that holds each of `parts`, and leave the folder byte for byte as it was.
void expect_refused(const WorldFolder& world, const std::vector<std::string>& parts) {
  const auto before = contents_of(world.path_of(""));
  // Stays as it is if the database opens without complaint, so that the search for each part fails
  // with a readable message.
  std::string message = "no refusal";
  try {
    Database database(world);
  } catch (const StorageError& refusal) {
    message = refusal.what();
  }
  for (const std::string& part : parts) EXPECT_THAT(message, HasSubstr(part));
  EXPECT_EQ(contents_of(world.path_of("")), before);
}

TEST_F(Storage, ADamagedDatabaseIsFoundWithItsLogAndLeftByteForByte) {
  for (const Left how : kEveryWay) {
    WorldFolder world(temporary.path_of(cat("left ", int(how))));
    save_many_blocks(world);
    leave(world, how, "last");
    const std::string path = world.path_of("world.sqlite");
    constexpr std::size_t kPage = 4096;
    const std::string sound = read_file(path).value();
    // The first page, with SQLite's header, stays sound, and the rest is overwritten at the same
    // length. The file still looks like a database, so the damage has to be found by looking
    // further in, also where the log holds newer versions of some pages.
    ASSERT_EQ(write_file(path, sound.substr(0, kPage) + std::string(sound.size() - kPage, 'x')), std::nullopt);
    SCOPED_TRACE(cat("left ", int(how)));
    expect_refused(world, {cat(path, ": the database is damaged")});
  }
}

// A young world has all it holds in the log, its tables included, until SQLite first folds the log into the file.
TEST_F(Storage, AYoungWorldLeftByAKillHoldsItsWorldInTheLog) {
  for (const Left how : kEveryWay) {
    WorldFolder world(temporary.path_of(cat("left ", int(how))));
    leave(world, how, "saved");
    // With a world's file in the folder, a check that looked at the database file alone and missed
    // the log would take the world for lost and refuse it.
    ASSERT_EQ(world.write("notes", "of this world"), std::nullopt);
    EXPECT_EQ(Database(world).read_block(kNodes, kBlock), "saved") << int(how);
  }
}

// Root reads any file whatever its mode; the other failures happen to root too.
TEST_F(Storage, AWorldFileThatCannotBeReadStopsTheOpeningBeforeTheDatabaseIsTouched) {
  struct Failure {
    const char* reason;
    std::function<void(const std::string&)> make;
    // Set where the failure rests on the file's mode alone. Root passes over modes, so the case
    // would not fail for root and is skipped, with a note in the output.
    bool root_reads_it = false;
  };
  const Failure failures[] = {
      {"Too many levels of symbolic links", [](const std::string& path) { ::symlink(path.c_str(), path.c_str()); }},
      {"not a regular file", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }},
      {"Permission denied", [](const std::string& path) { ::close(::creat(path.c_str(), 0)); }, true},
  };
  for (const auto& [reason, make, root_reads_it] : failures) {
    if (root_reads_it && ::geteuid() == 0) {
      std::cout << "Not tried, since root reads it: " << reason << "\n";
      continue;
    }
    for (const Left how : kEveryWay) {
      WorldFolder world(temporary.path_of(cat(reason, ", left ", int(how))));
      leave(world, how, "saved");
      ASSERT_EQ(world.write("notes", "readable"), std::nullopt);
      // The broken file is made last, after the world has been saved and "notes" written, so it is
      // the one thing that can stop the opening.
      make(world.path_of("broken"));
      SCOPED_TRACE(cat(reason, ", left ", int(how)));
      expect_refused(world, {cat("cannot read ", world.path_of("broken"), ": ", reason)});
    }
  }
}

// Anything else would start a new world that saves over the old one's files.
TEST_F(Storage, ADatabaseWithoutAWorldIsRefusedWhileTheFolderHoldsAWorldsFiles) {
  const std::pair<const char*, std::function<void(const std::string&)>> losses[] = {
      {"is empty", [](const std::string& path) { std::filesystem::resize_file(path, 0); }},
      {"is missing", [](const std::string& path) { std::filesystem::remove(path); }},
      {"holds no world",
       [](const std::string& path) {
         // Here the file remains a sound SQLite database, without the world's tables and with
         // version 0. Opening it through SQLite also takes in a log left by a kill, so the tables
         // are dropped from the world as it was last saved.
         SqlConnection sql(path);
         for (const char* statement : {"DROP TABLE blocks", "DROP TABLE records", "PRAGMA user_version = 0"})
           sql.run(statement);
       }},
  };
  for (const auto& [why, lose] : losses) {
    for (const Left how : kEveryWay) {
      WorldFolder world(temporary.path_of(cat(why, ", left ", int(how))));
      leave(world, how, "saved");
      ASSERT_EQ(world.write("save_file", "of the old world"), std::nullopt);
      // The loss comes after "save_file" is written, since it is that file beside the missing
      // world that makes the start refuse. The message has to name it, so that the player sees
      // what would be at stake.
      lose(world.path_of("world.sqlite"));
      SCOPED_TRACE(cat(why, ", left ", int(how)));
      expect_refused(world, {cat(world.path_of("world.sqlite"), " ", why), "save_file"});
    }
  }

  // The settings of a new world, and what it may be given to build with, are no world of their own.
  ASSERT_EQ(folder.write("settings.conf", "enable_damage = false\n"), std::nullopt);
  ASSERT_EQ(folder.write("schems/hut.gxs", "a region"), std::nullopt);
  EXPECT_NO_THROW(Database database(folder));
}

// What a kill in a new world's first moments leaves is SQLite's own files beside a database without a world: a new
// world again. A log that holds a world's pages beside an emptied database is no such thing, since SQLite would remove
// it.
TEST_F(Storage, OnlySQLitesOwnFilesBesideADatabaseWithoutAWorldAreANewWorld) {
  struct Case {
    const char* what;
    std::function<void(const WorldFolder&)> leave;
    bool refused;
  };
  const auto young_world_killed = [](const WorldFolder& world) { leave(world, Left::killed, "saved"); };
  const Case cases[] = {
      {"a journal beside an empty database",
       [](const WorldFolder& world) {
         ASSERT_EQ(write_file(world.path_of("world.sqlite"), ""), std::nullopt);
         ASSERT_EQ(write_file(world.path_of("world.sqlite-journal"), std::string(512, '\0')), std::nullopt);
       },
       false},
      {"a log with its header alone beside a database without a world",
       [&](const WorldFolder& world) {
         young_world_killed(world);
         const std::string log = world.path_of("world.sqlite-wal");
         // SQLite's log starts with a header of 32 bytes and its pages follow. Cut to 32, the log
         // holds no page, so nothing of the killed world can be read from it.
         std::filesystem::resize_file(log, 32);
         std::filesystem::resize_file(world.path_of("world.sqlite"), 4096);
       },
       false},
      {"a young world's log beside its emptied database",
       [&](const WorldFolder& world) {
         young_world_killed(world);
         // The log still holds the world's pages here, but an empty database file would make
         // SQLite discard them. The start has to refuse before SQLite sees the file.
         std::filesystem::resize_file(world.path_of("world.sqlite"), 0);
       },
       true},
      {"a young world's log beside its removed database",
       [&](const WorldFolder& world) {
         young_world_killed(world);
         std::filesystem::remove(world.path_of("world.sqlite"));
       },
       true},
  };
  for (const auto& [what, make, refused] : cases) {
    WorldFolder world(temporary.path_of(what));
    make(world);
    SCOPED_TRACE(what);
    if (refused) {
      expect_refused(world, {"world.sqlite-wal"});
    } else {
      Database database(world);
      EXPECT_FALSE(database.has_block(kNodes, kBlock));
    }
  }
}

// A log shorter than its header holds nothing, and SQLite writes a new one over it; one with a header that is not
// SQLite's may hold pages, and is refused.
TEST_F(Storage, OnlyALogThatCouldHoldPagesIsCheckedForItsHeader) {
  // 31 bytes are one short of SQLite's log header and 32 are exactly one, so the two sizes stand
  // on either side of the limit. The world was shut down cleanly, so all of it is in the database
  // file and the log is not needed to read it.
  for (const std::size_t size : {1, 31, 32}) {
    WorldFolder world(temporary.path_of(cat("log of ", size)));
    leave(world, Left::shut_down, "saved");
    ASSERT_EQ(write_file(world.path_of("world.sqlite-wal"), std::string(size, 'x')), std::nullopt);
    SCOPED_TRACE(cat("a log of ", size, " bytes"));
    if (size == 32) {
      expect_refused(world, {"world.sqlite-wal is damaged"});
      continue;
    }
    {
      Database database(world);
      EXPECT_EQ(database.read_block(kNodes, kBlock), "saved");
      // Saving as well as reading shows that the short log is no obstacle: SQLite starts a new one
      // over it.
      database.write_block(kNodes, kBlock, "next");
      database.commit();
    }
    EXPECT_EQ(Database(world).read_block(kNodes, kBlock), "next");
  }
}

// The database moved to another disk, with what SQLite keeps beside it, and linked back in its place.
void move_and_link(const WorldFolder& world, const std::string& elsewhere, bool relative) {
  namespace fs = std::filesystem;
  fs::create_directories(elsewhere);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string from = world.path_of(cat("world.sqlite", suffix));
    // A world that was shut down has no log or index, so only what is there is moved.
    if (fs::exists(from)) fs::rename(from, cat(elsewhere, "/world.sqlite", suffix));
  }
  const fs::path target = fs::path(elsewhere) / "world.sqlite";
  // A relative link is resolved from the folder that holds it and not from the working directory,
  // so the target is expressed from the world's folder.
  fs::create_symlink(relative ? fs::relative(target, world.path_of("")) : target, world.path_of("world.sqlite"));
}

TEST_F(Storage, ALinkedDatabaseIsReadAndWrittenWithTheLogBesideTheFileItLeadsTo) {
  namespace fs = std::filesystem;
  for (const Left how : kEveryWay) {
    for (const bool relative : {false, true}) {
      const std::string name = cat("left ", int(how), relative ? ", linked relatively" : "");
      WorldFolder world(temporary.path_of(name));
      save_many_blocks(world);
      leave(world, how, "last");
      move_and_link(world, temporary.path_of(cat(name, " elsewhere")), relative);
      SCOPED_TRACE(name);
      const auto play_until_killed = [&] {
        Database database(world);
        // A wrong block ends the child with status 1 instead of a signal, which fails the death
        // test in the parent.
        if (database.read_block(kNodes, kBlock) != "last") std::exit(1);
        database.write_block(kNodes, kBlock, "next");
        database.commit();
        std::raise(SIGKILL);
      };
      EXPECT_EXIT(play_until_killed(), KilledBySignal(SIGKILL), "");
      EXPECT_EQ(Database(world).read_block(kNodes, kBlock), "next");
      // symlink_status() does not follow a link, so this holds only if there is nothing at all
      // under that name: no log was made beside the link.
      EXPECT_FALSE(fs::exists(fs::symlink_status(world.path_of("world.sqlite-wal"))));
    }
  }

  // A link that leads on to another, and one that leads to no file yet, which a new world's first commit makes.
  WorldFolder chained(temporary.path_of("chained"));
  fs::create_directories(temporary.path_of("far"));
  fs::create_symlink(temporary.path_of("far/world.sqlite"), temporary.path_of("near"));
  fs::create_symlink(temporary.path_of("near"), chained.path_of("world.sqlite"));
  // Both links are followed to the end, though the file there does not exist yet. An answer that
  // stopped at "near" would look for the log in the wrong folder.
  EXPECT_EQ(where_sqlite_keeps(chained.path_of("world.sqlite")), temporary.path_of("far/world.sqlite"));
  const auto new_world_killed = [&] {
    Database database(chained);
    database.write_block(kNodes, kBlock, "first");
    database.commit();
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(new_world_killed(), KilledBySignal(SIGKILL), "");
  EXPECT_TRUE(fs::exists(temporary.path_of("far/world.sqlite-wal")));
  EXPECT_EQ(Database(chained).read_block(kNodes, kBlock), "first");
}

// A world played in a process of its own, which holds its database until told to quit.
class FirstProcess {
 public:
  explicit FirstProcess(const WorldFolder& world) {
    // One pipe for each direction: the child reports on `ready` that its first commit is done, and
    // then waits on `quit` until the parent lets it go on.
    int ready[2], quit[2];
    if (::pipe(ready) != 0 || ::pipe(quit) != 0) throw std::runtime_error("no pipe");
    // If the fork fails, pid_ is -1: no one holds the writing end of `ready` once it is closed
    // below, so the read ends at once, running() says false and quit() has nothing to wait for.
    pid_ = ::fork();
    if (pid_ == 0) {
      char byte = 0;
      {
        Database database(world);
        database.write_block(kNodes, kBlock, "first run");
        database.commit();
        // The child stops here with its database open, which is the state that the tests need
        // while they try the second world. Status 3 means that a pipe failed.
        if (::write(ready[1], "r", 1) != 1 || ::read(quit[0], &byte, 1) != 1) std::_Exit(3);
        database.write_block(kNodes, kBlock, "last");
        database.commit();
      }
      // Comes after the inner block, as std::_Exit runs no destructors and the database has to
      // close first. A plain return would carry on with the test in the child as well.
      std::_Exit(0);
    }
    ::close(ready[1]);
    ::close(quit[0]);
    quit_ = quit[1];
    char byte = 0;
    // The parent has closed its own writing end by now, so a child that died before reporting
    // gives an end of file, which reads as 0 bytes, and not a wait without end.
    running_ = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  FirstProcess(const FirstProcess&) = delete;
  FirstProcess& operator=(const FirstProcess&) = delete;
  ~FirstProcess() { quit(); }

  bool running() const { return running_; }

  // Its status.
  int quit() {
    // A second call finds pid_ at -1, set when the process was waited for, and does nothing. The
    // destructor can therefore follow an explicit quit().
    if (pid_ <= 0) return -1;
    if (::write(quit_, "q", 1) != 1) ::kill(pid_, SIGKILL);
    ::close(quit_);
    int status = 0;
    ::waitpid(std::exchange(pid_, -1), &status, 0);
    // A process that a signal ended has no exit status, so it reads as -1 too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int quit_ = -1;
  bool running_ = false;
};

// A database that two folders reach, by a link in each, a link in one or a hard link, serves one world at a time, as a
// folder does, however it came to be: a copy of a folder takes the link. The second is refused with the words of any
// later start, and changes no byte anywhere.
TEST_F(Storage, ADatabaseReachedFromTwoFoldersIsRefusedToTheSecondUntilTheFirstQuits) {
  namespace fs = std::filesystem;
  struct Case {
    const char* how;
    std::function<void(const WorldFolder&first, const WorldFolder&second, const std::string&elsewhere)>
        before_the_first_run, while_it_runs;
  };
  const auto nothing = [](const WorldFolder&, const WorldFolder&, const std::string&) {};
  const Case cases[] = {
      {"saved and shut down, then linked from both",
       [](const WorldFolder& first, const WorldFolder& second, const std::string& elsewhere) {
         leave(first, Left::shut_down, "saved");
         move_and_link(first, elsewhere, false);
         fs::copy_symlink(first.path_of("world.sqlite"), second.path_of("world.sqlite"));
       },
       nothing},
      {"made in this run through a dangling link",
       [](const WorldFolder& first, const WorldFolder& second, const std::string& elsewhere) {
         fs::create_directories(elsewhere);
         for (const WorldFolder* world : {&first, &second})
           fs::create_symlink(cat(elsewhere, "/world.sqlite"), world->path_of("world.sqlite"));
       },
       nothing},
      {"made in this run as a plain file, and linked from another folder", nothing,
       [](const WorldFolder& first, const WorldFolder& second, const std::string&) {
         fs::create_symlink(first.path_of("world.sqlite"), second.path_of("world.sqlite"));
       }},
      {"made in this run as a plain file, and hard linked from another folder", nothing,
       [](const WorldFolder& first, const WorldFolder& second, const std::string&) {
         fs::create_hard_link(first.path_of("world.sqlite"), second.path_of("world.sqlite"));
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.how);
    const std::string place = temporary.path_of(test.how), elsewhere = cat(place, "/elsewhere");
    // Two different folders, so neither lock on a folder refuses the other world. What they share
    // is the database alone, and its own lock has to do the work.
    const WorldFolder first(cat(place, "/first")), second(cat(place, "/second"));
    test.before_the_first_run(first, second, elsewhere);
    {
      FirstProcess running(first);
      ASSERT_TRUE(running.running());
      test.while_it_runs(first, second, elsewhere);
      // For a link this is the file that it leads to. A hard link leads nowhere, so there it is
      // the second folder's own path, though the file is the one that the first world uses.
      const std::string database = where_sqlite_keeps(second.path_of("world.sqlite"));
      // Taken once the links are made and the first process sits idle, so any difference
      // afterwards comes from the refused opening. It covers both folders and the place that the
      // links lead to.
      const auto before = contents_of(place);
      std::string message = "no refusal";
      try {
        Database refused(second);
      } catch (const StorageError& refusal) {
        message = refusal.what();
      }
      EXPECT_EQ(message, cat("the world's database ", database, " is in use by another process"));
      EXPECT_EQ(contents_of(place), before);
      // Status 0 means that the first world could still save "last" and close after the refusal.
      // Its clean end also folds the log into the file, which the hard link needs, since SQLite
      // looks for a log beside the name by which it opened the database.
      EXPECT_EQ(running.quit(), 0);
    }
    EXPECT_EQ(Database(second).read_block(kNodes, kBlock), "last");
  }
}

// Two new worlds that start together on one database that is not there yet: the first to save makes it, and the other
// is refused at its own first save, which removes nothing of the first's.
TEST_F(Storage, OfTwoNewWorldsOnOneDatabaseTheSecondToSaveIsRefusedAndRemovesNothing) {
  namespace fs = std::filesystem;
  const WorldFolder first(temporary.path_of("first")), second(temporary.path_of("second"));
  fs::create_directories(temporary.path_of("elsewhere"));
  for (const WorldFolder* world : {&first, &second})
    fs::create_symlink(temporary.path_of("elsewhere/world.sqlite"), world->path_of("world.sqlite"));
  // Both open while there is no file to lock, so neither can be refused yet. The first commit
  // decides which of them holds the database.
  Database one(first), other(second);
  one.write_block(kNodes, kBlock, "first");
  one.commit();
  const auto before = contents_of(temporary.path_of(""));
  other.write_block(kNodes, kBlock, "second");
  EXPECT_THAT([&] { other.commit(); }, ThrowsMessage<StorageError>(HasSubstr("is in use by another process")));
  EXPECT_EQ(contents_of(temporary.path_of("")), before);
  EXPECT_EQ(one.read_block(kNodes, kBlock), "first");
}

// An empty log that a kill left in a new world's folder before its database was made is no other process's: the world
// starts, and saves.
TEST_F(Storage, ANewWorldBesideAnEmptyLogThatAKillLeftStartsAndSaves) {
  for (const char* log : {"world.sqlite-wal", "world.sqlite-journal"}) {
    SCOPED_TRACE(log);
    const WorldFolder world(temporary.path_of(log));
    ASSERT_EQ(write_file(world.path_of(log), ""), std::nullopt);
    {
      Database database(world);
      database.write_block(kNodes, kBlock, "saved");
      EXPECT_NO_THROW(database.commit());
    }
    EXPECT_EQ(Database(world).read_block(kNodes, kBlock), "saved");
  }
}

// What the start refuses beside a plain database it refuses beside the file that a link leads to, and a log that
// SQLite would not read is never passed over.
TEST_F(Storage, EveryStartCheckOfALinkedDatabaseLooksBesideTheFileItLeadsTo) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const std::string& linked, const std::string& real)> make;
    std::vector<std::string> message;
  };
  const Case cases[] = {
      {"a log that is not one",
       [](const std::string&, const std::string& real) {
         const std::string log = cat(real, "-wal");
         // Overwritten at its old length, so the log is long enough to hold pages and cannot be
         // passed over as a mere stub.
         ASSERT_EQ(write_file(log, std::string(fs::file_size(log), 'x')), std::nullopt);
       },
       {"world.sqlite-wal is damaged"}},
      {"a FIFO for the index",
       [](const std::string&, const std::string& real) {
         fs::remove(cat(real, "-shm"));
         ::mkfifo(cat(real, "-shm").c_str(), 0644);
       },
       {"world.sqlite-shm is not a regular file"}},
      {"an emptied database beside its log",
       [](const std::string&, const std::string& real) { fs::resize_file(real, 0); },
       {"world.sqlite is empty", "elsewhere/world.sqlite-wal"}},
      {"the log left behind when the database was moved",
       [](const std::string& linked, const std::string& real) { fs::rename(cat(real, "-wal"), cat(linked, "-wal")); },
       {"is a log left beside the link", "move it there"}},
      {"a link that leads to a folder",
       [](const std::string& linked, const std::string& real) {
         fs::remove(linked);
         fs::create_symlink(fs::path(real).parent_path(), linked);
       },
       {"world.sqlite is a link to", "elsewhere, which is not a regular file", "Point the link at"}},
  };
  for (const auto& [what, make, message] : cases) {
    WorldFolder world(temporary.path_of(what));
    const std::string elsewhere = temporary.path_of(cat(what, " elsewhere"));
    leave(world, Left::killed, "saved");
    // Without a world's file in the folder, an emptied database could be taken for a new world's.
    ASSERT_EQ(world.write("save_file", "of the world"), std::nullopt);
    move_and_link(world, elsewhere, false);
    make(world.path_of("world.sqlite"), cat(elsewhere, "/world.sqlite"));
    // expect_refused() compares only the world's folder, so the folder that the link leads to is
    // compared here.
    const auto before = contents_of(elsewhere);
    SCOPED_TRACE(what);
    expect_refused(world, message);
    EXPECT_EQ(contents_of(elsewhere), before);
  }
}

// SQLite opens its log and the log's index only as files of their own. Each refusal says what to do, and doing it
// opens the world.
TEST_F(Storage, ALinkInPlaceOfTheLogOrItsIndexIsRefusedWithWhatToDo) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    const char* file;
    // Prepares the two paths before the test links `link` to `aside`. It has to leave nothing at
    // `link`, since a link cannot be made over an existing file.
    std::function<void(const std::string& link, const std::string& aside)> make;
    std::vector<std::string> message;
    std::function<void(const std::string& link, const std::string& aside)> mend;
    // What the world holds once mended, and also which world is made: "last" stands for a commit
    // that a kill left in the log, "first" for a world shut down without one.
    const char* seen_after;
  };
  const auto move_aside = [](const std::string& link, const std::string& aside) { fs::rename(link, aside); };
  const auto put_back = [](const std::string& link, const std::string& aside) {
    fs::remove(link);
    fs::rename(aside, link);
  };
  const auto remove_link = [](const std::string& link, const std::string&) { fs::remove(link); };
  const Case cases[] = {
      {"the log, linked from where it was moved",
       "-wal",
       move_aside,
       {"world.sqlite-wal is a link", "Put the file that it leads to"},
       put_back,
       "last"},
      {"a link to nothing for the log",
       "-wal",
       [](auto&, auto&) {},
       {"world.sqlite-wal is a link", "leads to nothing", "remove the link"},
       remove_link,
       "first"},
      {"a link to an empty file for the log",
       "-wal",
       [](auto&, const std::string& aside) { ASSERT_EQ(write_file(aside, ""), std::nullopt); },
       {"world.sqlite-wal is a link", "leads to an empty file", "remove the link"},
       remove_link,
       "first"},
      {"a link to a folder for the log",
       "-wal",
       [](auto&, const std::string& aside) { fs::create_directory(aside); },
       {"world.sqlite-wal is a link", "leads to a folder", "remove the link"},
       remove_link,
       "first"},
      {"a link to nothing for the index",
       "-shm",
       [](const std::string& link, auto&) { fs::remove(link); },
       {"world.sqlite-shm is a link", "remove the link"},
       remove_link,
       "last"},
      {"a link to an empty file for the index",
       "-shm",
       [](const std::string& link, const std::string& aside) {
         fs::remove(link);
         ASSERT_EQ(write_file(aside, ""), std::nullopt);
       },
       {"world.sqlite-shm is a link", "remove the link"},
       remove_link,
       "last"},
  };
  for (const auto& [what, file, make, message, mend, seen_after] : cases) {
    WorldFolder world(temporary.path_of(what));
    leave(world, Left::shut_down, "first");
    // A log only where the world is read with one.
    if (std::string_view(seen_after) == "last") leave(world, Left::killed, "last");
    const std::string link = world.path_of(cat("world.sqlite", file)), aside = temporary.path_of(cat(what, " aside"));
    make(link, aside);
    fs::create_symlink(aside, link);
    SCOPED_TRACE(what);
    std::vector<std::string> expected = message;
    expected.push_back(link);
    expect_refused(world, expected);
    mend(link, aside);
    // In the cases of the index the mended world has no index at all, and still reads "last",
    // because SQLite rebuilds it from the log.
    EXPECT_EQ(Database(world).read_block(kNodes, kBlock), seen_after);
  }
}

// Many blocks of noise at height y.
void save_noise(const WorldFolder& world, int y) {
  // The height is also the seed, so worlds saved at different heights hold different noise and
  // their pages do not match.
  std::minstd_rand random(y);
  Database database(world);
  for (int x = 0; x < 40; ++x) {
    std::string noise(3000, ' ');
    for (char& letter : noise) letter = char(random());
    database.write_block(kNodes, {x, y, 0}, noise);
  }
  database.commit();
}

// Another world's log beside a database makes it read as damaged. The refusal names the log, and moving the log away
// opens the world as the database holds it.
TEST_F(Storage, ALogThatIsNotTheDatabasesOwnIsBlamedWithTheWayOut) {
  WorldFolder other(temporary.path_of("other"));
  save_noise(other, 5);
  // Killed, so that its log stays on disk with pages that belong to this database and no other.
  leave(other, Left::killed, "of the other world");

  WorldFolder world(temporary.path_of("this world"));
  save_many_blocks(world);
  leave(world, Left::shut_down, "own");
  save_noise(world, 1);
  const std::string database = world.path_of("world.sqlite"), log = cat(database, "-wal");
  // The world was shut down and has no log of its own, so the copied one takes a free place.
  // SQLite would lay its pages over those of a database that they do not fit.
  ASSERT_EQ(write_file(log, read_file(other.path_of("world.sqlite-wal")).value()), std::nullopt);
  expect_refused(world, {cat(database, ": the database is damaged"),
                         cat("move the log away to open the world as ", database, " holds it")});

  std::filesystem::rename(log, temporary.path_of("log moved away"));
  // The database file itself was never changed by the refused opening, so without the foreign log
  // it reads as it was left.
  EXPECT_EQ(Database(world).read_block(kNodes, kBlock), "own");
}

}  // namespace
}  // namespace hollowdeep
