#pragma once

#include <string>

namespace hollowdeep {

class WorldFolder;

// What a world must pass before its database is opened for writing. It only reads, so a world that fails is left byte
// for byte as it was, with whatever log a kill left beside the database.
//
// Every file at the top of the folder, where the units keep what they read at the start or at a join, is read in full.
// Folders are left to the units that made them: what lies in them is read only when someone asks for it, and nothing
// saves over it unasked. world.sqlite is checked for damage together with its log. A world.sqlite that is missing or
// holds no world is refused while the folder holds any other file of a world, which a new world would save over;
// settings.conf alone does not count, since a new world may be set up by hand.
//
// `database` is world.sqlite as where_sqlite_keeps() gives it. Throws StorageError naming the file. Returns whether
// world.sqlite holds a world; one in memory holds none.
bool check_world_before_writing(const WorldFolder& folder, const std::string& database);

// SQLite follows a link in place of the database, through a chain of them, and keeps its log, the log's index and its
// journal beside the file that it comes to. This is that file's path, which every look at those files must start
// from; a database that is no link keeps its own path.
std::string where_sqlite_keeps(const std::string& database);

}  // namespace hollowdeep
