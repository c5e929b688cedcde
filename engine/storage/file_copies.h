#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hollowdeep {

class Database;
class WorldFolder;

// The world's files travel in the database's own transaction: a commit holds a copy of every file staged for it, and
// the copy is dropped once the file stands in place. So a kill or a full disk between the commit and the rename costs
// nothing, and the database and the files never hold different moments.

// Writes a copy of each staged file into the database's pending transaction, with a fingerprint of the file that it
// is to replace, and drops the copies of the files that stand in place since the last call. A world that closes
// cleanly commits once more after its last files are in place, and so keeps no copies.
void carry_staged_files(WorldFolder& folder, Database& database);

// For a world that has just opened: stages each copy whose file never received it, so that every read sees it and
// the first commit puts it in place. This touches no file. A file that is missing, or could not be read when its copy
// was committed, gets the copy. One that has been written since, as by an operator or another program, is newer and
// stays as it is; its copy is staged beside it, under kept_aside(), and those names are returned.
// Throws StorageError for a copy that is damaged, or a file with a copy that is there but cannot be read.
std::vector<std::string> restage_file_copies(WorldFolder& folder, Database& database);

// Where the copy of a file that was written after its copy is kept.
std::string kept_aside(std::string_view name);

}  // namespace hollowdeep
