#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hollowdeep {

class Database;
class WorldFolder;

// The world's files travel in the database's own transaction: a commit holds a copy of every file staged for it. So a
// kill or a full disk between the commit and the rename costs nothing, and the database and the files never hold
// different moments.
//
// While the world runs, the database keeps the copy of each file that its last save wrote, and beside it, across
// restarts, the fingerprints of the last files that its saves replaced. A copy of the folder taken while the game runs,
// whose files were taken before its database, thus starts with the files that its database last saved, and a file that
// a save wrote is told from one written by hand. A world that closes cleanly drops the copies, as its files and its
// database then agree.

// Writes a copy of each staged file into the database's pending transaction, with a fingerprint of the file that it
// is to replace, and drops the copies of the files written at once since the last call, which are older than those;
// their fingerprints are kept among those of the files replaced.
void carry_staged_files(WorldFolder& folder, Database& database);

// For a world that closes cleanly, once its last files are in place: drops every copy but those of the files that are
// still staged, which could not be put in place. The fingerprints stay.
void drop_file_copies(const WorldFolder& folder, Database& database);

// A file that the start found beside a copy of it that the database holds, which no save replaced that the database
// remembers.
struct FileSetAside {
  std::string name;
  // Whether the file is newer than its copy: the database remembers every file that its saves replaced since it
  // first saved this one, and this is none of them. Otherwise the database has let go of some, and the file may be one
  // of those or one written after the save: the start cannot tell which of the two is newer.
  bool newer = false;
  bool operator==(const FileSetAside&) const = default;
};

// For a world that has just opened: stages each copy whose file never received it, so that every read sees it and
// the first commit puts it in place. This touches no file. A file that is missing, that could not be read when its
// copy was committed, or that a save has replaced since, gets the copy. One that no save wrote, as a file edited by an
// operator or another program after the save, stays as it is; its copy is staged beside it, under kept_aside(). One
// that may be either, as a file older than its copy by more saves than the database remembers, gets the copy, as the
// rest of the world is of the copy's moment, and is itself staged beside it, under kept_as_found(). Those files are
// returned.
// Throws StorageError for a copy that is damaged, or a file with a copy that is there but cannot be read.
std::vector<FileSetAside> restage_file_copies(WorldFolder& folder, Database& database);

// Where the copy of a file that was written after its copy is kept.
std::string kept_aside(std::string_view name);
// Where a file that the start cannot tell from an older one is kept, once its copy takes its place.
std::string kept_as_found(std::string_view name);

// What the start tells about a file that it set aside: which files it started with, and how to start with the other.
std::string what_the_start_did(const WorldFolder& folder, const FileSetAside& file);

}  // namespace hollowdeep
