#include "engine/storage/file_copies.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "engine/base/text.h"
#include "engine/storage/database.h"
#include "engine/storage/sql.h"
#include "engine/storage/world_folder.h"
#include "tests/engine/support/temporary_folder.h"

namespace hollowdeep {

void PrintTo(const FileSetAside& file, std::ostream* out) {
  *out << file.name << (file.newer ? ", newer" : ", which may be older");
}

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::ThrowsMessage;

// A process that ends between two of these calls leaves what a kill there would: the destructors write no file.
struct FileCopies : testing::Test {
  void commit(WorldFolder& folder, Database& database) {
    carry_staged_files(folder, database);
    database.commit();
  }

  // As a world that closes cleanly does, once its files are in place.
  void close(WorldFolder& folder, Database& database) {
    carry_staged_files(folder, database);
    drop_file_copies(folder, database);
    database.commit();
  }

  std::vector<std::string> copies() {
    const WorldFolder folder(path);
    return Database(folder).record_keys("file");
  }

  TemporaryFolder temporary;
  const std::string path = temporary.path_of("world");
};

// A folder in the file's place is what a file that cannot be read is to root, who reads any file whatever its mode.
TEST_F(FileCopies, TheStartStagesWhatACommitHeldAndItsFileNeverGot) {
  struct Case {
    const char* what;
    std::optional<std::string> before;
    std::function<void(WorldFolder&)> after_the_commit;
    std::string seen_after_the_start;
    std::vector<FileSetAside> newer = {};
    bool unreadable_at_the_save = false;
  };
  const std::string file = cat(path, "/notes");
  const auto nothing = [](WorldFolder&) {};
  const auto publish = [](WorldFolder& folder) { ASSERT_EQ(folder.publish(), std::nullopt); };
  const auto edit = [&](WorldFolder&) { ASSERT_EQ(write_file(file, "edited"), std::nullopt); };
  const Case cases[] = {
      {"killed before the rename", "old", nothing, "new"},
      {"killed before the first file", std::nullopt, nothing, "new"},
      {"killed after the rename", "old", publish, "new"},
      {"removed after the commit", "old", [&](WorldFolder&) { std::filesystem::remove(file); }, "new"},
      {"unreadable at the save, and readable again",
       std::nullopt,
       [&](WorldFolder&) {
         std::filesystem::remove(file);
         ASSERT_EQ(write_file(file, "old"), std::nullopt);
       },
       "new",
       {},
       true},
      {"edited by another program", "old", edit, "edited", {{.name = "notes", .newer = true}}},
      {"edited by another program after a save that could not read it",
       std::nullopt,
       [&](WorldFolder& folder) {
         std::filesystem::remove(file);
         edit(folder);
       },
       "new",
       {},
       true},
  };
  for (const Case& test : cases) {
    std::filesystem::remove_all(path);
    {
      WorldFolder folder(path);
      Database database(folder);
      if (test.before) {
        ASSERT_EQ(folder.write("notes", *test.before), std::nullopt);
      }
      if (test.unreadable_at_the_save) std::filesystem::create_directory(file);
      ASSERT_EQ(folder.stage("notes", "new"), std::nullopt);
      commit(folder, database);
      test.after_the_commit(folder);
    }
    {
      WorldFolder folder(path);
      Database database(folder);
      EXPECT_EQ(restage_file_copies(folder, database), test.newer) << test.what;
      EXPECT_EQ(folder.read("notes"), test.seen_after_the_start) << test.what;
      commit(folder, database);
      ASSERT_EQ(folder.publish(), std::nullopt);
      EXPECT_EQ(read_file(folder.path_of("notes")), test.seen_after_the_start) << test.what;
      // The copy that lost to a newer file is not thrown away.
      EXPECT_EQ(read_file(folder.path_of(kept_aside("notes"))),
                test.newer.empty() ? std::nullopt : std::optional<std::string>("new"))
          << test.what;
      close(folder, database);
    }
    EXPECT_THAT(copies(), IsEmpty()) << test.what;
  }
}

// Root writes anywhere, but no file can take the place of a folder.
TEST_F(FileCopies, AFileThatCannotBePutInPlaceKeepsItsCopyUntilItIs) {
  WorldFolder folder(path);
  Database database(folder);
  std::filesystem::create_directory(folder.path_of("notes"));
  ASSERT_EQ(folder.stage("notes", "new"), std::nullopt);
  ASSERT_EQ(folder.stage("other", "fine"), std::nullopt);
  for (int save = 0; save < 2; ++save) {
    commit(folder, database);
    EXPECT_THAT(database.record_keys("file"), ElementsAre("notes", "other"));
    EXPECT_THAT(folder.publish(), Optional(HasSubstr("notes")));
  }
  close(folder, database);
  EXPECT_THAT(database.record_keys("file"), ElementsAre("notes"));

  std::filesystem::remove(folder.path_of("notes"));
  ASSERT_EQ(folder.publish(), std::nullopt);
  close(folder, database);
  EXPECT_THAT(database.record_keys("file"), IsEmpty());
  EXPECT_EQ(read_file(folder.path_of("notes")), "new");
}

TEST_F(FileCopies, ADamagedCopyStopsTheStart) {
  {
    WorldFolder folder(path);
    Database database(folder);
    ASSERT_EQ(folder.stage("notes", "new"), std::nullopt);
    commit(folder, database);
  }
  SqlConnection(cat(path, "/world.sqlite")).run("UPDATE records SET data = 'no header' WHERE kind = 'file'");
  WorldFolder folder(path);
  Database database(folder);
  EXPECT_THAT([&] { restage_file_copies(folder, database); },
              ThrowsMessage<StorageError>(AllOf(HasSubstr("world.sqlite"), HasSubstr("notes"))));
}

// A copy of the folder taken while the game runs may hold a file from before some of the saves that its database
// holds, or one that no save wrote. The database's copy wins over the first silently, and is kept aside from the
// second.
TEST_F(FileCopies, AFileThatASaveReplacedLosesToTheCopyAndOneThatNoSaveWroteWins) {
  struct Case {
    const char* what;
    std::optional<std::string> file;
    std::string seen_after_the_start;
    std::vector<FileSetAside> newer = {};
  };
  const Case cases[] = {
      {"as it was before the first save", "by hand before the game ran", "third"},
      {"from two saves before", "first", "third"},
      {"from the save before", "second", "third"},
      {"as the last save left it", "third", "third"},
      {"missing", std::nullopt, "third"},
      {"edited by hand after the saves",
       "by hand after the saves",
       "by hand after the saves",
       {{.name = "notes", .newer = true}}},
  };
  for (const Case& test : cases) {
    std::filesystem::remove_all(path);
    {
      WorldFolder folder(path);
      Database database(folder);
      ASSERT_EQ(folder.write("notes", "by hand before the game ran"), std::nullopt);
      for (const char* content : {"first", "second", "third"}) {
        ASSERT_EQ(folder.stage("notes", content), std::nullopt);
        commit(folder, database);
        ASSERT_EQ(folder.publish(), std::nullopt);
      }
      commit(folder, database);
    }
    const std::string file = cat(path, "/notes");
    if (test.file) {
      ASSERT_EQ(write_file(file, *test.file), std::nullopt);
    } else {
      std::filesystem::remove(file);
    }
    WorldFolder folder(path);
    Database database(folder);
    EXPECT_EQ(restage_file_copies(folder, database), test.newer) << test.what;
    commit(folder, database);
    ASSERT_EQ(folder.publish(), std::nullopt);
    EXPECT_EQ(read_file(file), test.seen_after_the_start) << test.what;
    EXPECT_EQ(read_file(folder.path_of(kept_aside("notes"))),
              test.newer.empty() ? std::nullopt : std::optional<std::string>("third"))
        << test.what;
  }
}

// The database remembers the files that its last 200 saves replaced. A copy of the folder whose file is older than its
// database by more saves than that, or one written by hand after them, may be either: the start takes the database's
// copy, as its blocks and players are of that moment, keeps the file beside it, and says that it cannot tell.
TEST_F(FileCopies, AFileOlderThanTheSavesThatTheDatabaseRemembersIsNeverCalledNewer) {
  struct Case {
    int saves;
    bool by_hand = false;
    std::vector<FileSetAside> set_aside = {};
  };
  const Case cases[] = {
      {199},
      {200},
      {201, false, {{.name = "notes", .newer = false}}},
      {201, true, {{.name = "notes", .newer = false}}},
  };
  const auto save = [](int number) { return cat("save ", number); };
  for (const Case& test : cases) {
    const std::string what = cat(test.saves, test.by_hand ? " saves, then edited by hand" : " saves");
    std::filesystem::remove_all(path);
    {
      WorldFolder folder(path);
      Database database(folder);
      for (int number = 0; number <= test.saves; ++number) {
        ASSERT_EQ(folder.stage("notes", save(number)), std::nullopt);
        commit(folder, database);
        ASSERT_EQ(folder.publish(), std::nullopt);
      }
    }
    const std::string file = cat(path, "/notes"), in_place = test.by_hand ? "by hand" : save(0);
    ASSERT_EQ(write_file(file, in_place), std::nullopt);

    WorldFolder folder(path);
    Database database(folder);
    const std::vector<FileSetAside> set_aside = restage_file_copies(folder, database);
    EXPECT_EQ(set_aside, test.set_aside) << what;
    commit(folder, database);
    ASSERT_EQ(folder.publish(), std::nullopt);
    EXPECT_EQ(read_file(file), save(test.saves)) << what;
    EXPECT_EQ(read_file(folder.path_of(kept_aside("notes"))), std::nullopt) << what;
    EXPECT_EQ(read_file(folder.path_of(kept_as_found("notes"))),
              test.set_aside.empty() ? std::nullopt : std::optional(in_place))
        << what;
    for (const FileSetAside& each : set_aside) {
      const std::string told = what_the_start_did(folder, each);
      EXPECT_THAT(told, AllOf(HasSubstr(cat(file, " differs from the copy of it that ", path, "/world.sqlite")),
                              HasSubstr("cannot tell which is newer"), HasSubstr("starts with the database's copy"),
                              HasSubstr(cat("move ", file, ".found in place of ", file)), Not(HasSubstr("changed"))))
          << what;
    }
  }
}

// The fingerprints outlive the run that saved them, so that a copy of the folder whose files were taken before a
// restart and whose database after it still starts with what the database saved, and a file written by hand is still
// told.
TEST_F(FileCopies, AFileFromBeforeARestartIsStillOneThatASaveReplaced) {
  struct Case {
    const char* what;
    std::function<void(FileCopies& test, WorldFolder&, Database&)> end_of_the_first_run;
  };
  const Case cases[] = {
      {"closed cleanly",
       [](FileCopies& test, WorldFolder& folder, Database& database) { test.close(folder, database); }},
      {"killed once its files were in place", [](FileCopies&, WorldFolder&, Database&) {}},
      {"written at once",
       [](FileCopies& test, WorldFolder& folder, Database& database) {
         ASSERT_EQ(folder.write("notes", "written at once"), std::nullopt);
         test.commit(folder, database);
       }},
  };
  const auto save = [&](WorldFolder& folder, Database& database, const char* content) {
    ASSERT_EQ(folder.stage("notes", content), std::nullopt);
    commit(folder, database);
    ASSERT_EQ(folder.publish(), std::nullopt);
  };
  for (const Case& test : cases) {
    for (const char* taken : {"first", "second", "by hand"}) {
      const std::string what = cat(test.what, ", then ", taken);
      std::filesystem::remove_all(path);
      {
        WorldFolder folder(path);
        Database database(folder);
        save(folder, database, "first");
        save(folder, database, "second");
        test.end_of_the_first_run(*this, folder, database);
      }
      {
        WorldFolder folder(path);
        Database database(folder);
        EXPECT_THAT(restage_file_copies(folder, database), IsEmpty()) << what;
        commit(folder, database);
        save(folder, database, "third");
        save(folder, database, "fourth");
      }
      const std::string file = cat(path, "/notes");
      ASSERT_EQ(write_file(file, taken), std::nullopt);
      WorldFolder folder(path);
      Database database(folder);
      const bool by_hand = taken == std::string_view("by hand");
      const std::vector<FileSetAside> newer = {{.name = "notes", .newer = true}};
      EXPECT_EQ(restage_file_copies(folder, database), by_hand ? newer : std::vector<FileSetAside>()) << what;
      commit(folder, database);
      ASSERT_EQ(folder.publish(), std::nullopt);
      EXPECT_EQ(read_file(file), by_hand ? "by hand" : "fourth") << what;
    }
  }
}

// A file written at once is newer than any copy that a save left, and one that closes cleanly leaves no copies.
TEST_F(FileCopies, AFileWrittenAtOnceOrAWorldClosedCleanlyLeavesNoCopyToWin) {
  for (const bool written_at_once : {true, false}) {
    std::filesystem::remove_all(path);
    {
      WorldFolder folder(path);
      Database database(folder);
      ASSERT_EQ(folder.stage("notes", "saved"), std::nullopt);
      commit(folder, database);
      ASSERT_EQ(folder.publish(), std::nullopt);
      if (written_at_once) {
        ASSERT_EQ(folder.write("notes", "written at once"), std::nullopt);
        commit(folder, database);
      } else {
        close(folder, database);
      }
    }
    EXPECT_THAT(copies(), IsEmpty()) << written_at_once;
  }
}

}  // namespace
}  // namespace hollowdeep
