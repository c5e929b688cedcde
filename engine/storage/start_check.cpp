#include "engine/storage/start_check.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/text.h"
#include "engine/storage/database.h"
#include "engine/storage/world_folder.h"

namespace hollowdeep {
namespace {

namespace fs = std::filesystem;

// The settings that the engine reads, which a new world may be given before its first start.
constexpr std::string_view kSettingsFile = "settings.conf";
// Of a refusal's files, so many are named.
constexpr std::size_t kNamed = 3;
constexpr std::string_view kHoldsNoWorld = "holds no world";

// Sorted, so that a refusal names the same files each time.
std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code failure;
  for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure))
    names.push_back(entry->path().filename());
  if (failure) throw StorageError(cat("cannot read the world folder ", folder, ": ", failure.message()));
  std::ranges::sort(names);
  return names;
}

// SQLite reads these itself, the database with its log.
bool belongs_to_database(std::string_view name) {
  return name == Database::kFileName || name.starts_with(cat(Database::kFileName, "-"));
}

// The log, the index that SQLite keeps of it, and the journal that it keeps while a new database takes its first form.
bool is_kept_by_sqlite(std::string_view name) {
  if (!name.starts_with(Database::kFileName)) return false;
  const std::string_view suffix = name.substr(Database::kFileName.size());
  return suffix == "-wal" || suffix == "-shm" || suffix == "-journal";
}

// Where a link leads.
bool is_folder(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

// Opening a FIFO or a device could wait for ever. A link that leads nowhere reads as missing, as it does to the units.
bool is_other_than_a_file(const fs::file_status& status) {
  return status.type() != fs::file_type::not_found && !fs::is_regular_file(status);
}

void read_in_full(const WorldFolder& folder, const std::string& name) {
  const std::string path = folder.path_of(name);
  std::error_code failure;
  const fs::file_status status = fs::status(path, failure);
  if (status.type() == fs::file_type::not_found || fs::is_directory(status)) return;
  if (failure) throw StorageError(cat("cannot read ", path, ": ", failure.message()));
  if (is_other_than_a_file(status)) throw StorageError(cat("cannot read ", path, ": not a regular file"));
  folder.read_through(name);
}

// SQLite opens these itself, so they must be plain files before it is let near them.
void check_is_plain_file(const std::string& path) {
  std::error_code failure;
  const fs::file_status status = fs::status(path, failure);
  if (failure && status.type() != fs::file_type::not_found)
    throw StorageError(cat("cannot read ", path, ": ", failure.message()));
  if (is_other_than_a_file(status))
    throw StorageError(cat(path,
                           " is not a regular file, and SQLite cannot use it. Move it away, or put the world's "
                           "own file back in its place"));
}

// A link in place of the database that leads to a folder, a FIFO or a device is the link's doing: what it leads to
// may be anything of the operator's, and is no one's to move away.
void check_link_leads_to_a_file(const WorldFolder& folder, const std::string& database) {
  const std::string link = folder.path_of(Database::kFileName);
  std::error_code failure;
  const fs::file_status status = fs::status(database, failure);
  if (link == database || failure || !is_other_than_a_file(status)) return;
  throw StorageError(cat(link, " is a link to ", database,
                         ", which is not a regular file, and SQLite cannot use it. Point the link at the world's "
                         "database, or put the database itself in its place"));
}

constexpr std::string_view kLog = "-wal", kIndex = "-shm", kJournal = "-journal";

// SQLite opens its log, its index and its journal only as files of their own, and meets a link with no more than
// "unable to open database file".
void check_is_no_link(const std::string& database, std::string_view suffix) {
  const std::string path = cat(database, suffix);
  std::error_code failure;
  if (!fs::is_symlink(fs::symlink_status(path, failure))) return;
  const fs::path target = fs::read_symlink(path, failure);
  const fs::file_status status = fs::status(path, failure);
  // Only what can be seen: a log that cannot be reached may still be the world's.
  const bool seen = status.type() != fs::file_type::none && status.type() != fs::file_type::unknown;
  const bool holds_nothing = seen && (!fs::is_regular_file(status) || fs::file_size(path, failure) == 0);
  const std::string_view what = suffix == kLog     ? "the database's log"
                                : suffix == kIndex ? "the index of the database's log"
                                                   : "the database's journal";
  std::string advice;
  if (suffix == kIndex)
    advice = "SQLite makes the index again from the log: remove the link to open the world";
  else if (holds_nothing)
    advice = cat("It leads to ",
                 status.type() == fs::file_type::not_found ? "nothing"
                 : fs::is_directory(status)                ? "a folder"
                 : fs::is_regular_file(status)             ? "an empty file"
                                                           : "something that is not a file",
                 ", which holds nothing of the world: remove the link to open the world");
  else
    advice = cat("Put the file that it leads to, ", target.string(), ", in its place to open the world with it");
  throw StorageError(cat(path, " is a link, and SQLite opens ", what, " only as a file of its own. ", advice));
}

constexpr std::size_t kLogHeaderSize = 32;

// A kill leaves a log that is empty or has a whole header, which is written in one piece.
bool has_sound_header(std::string_view header) {
  if (header.size() < kLogHeaderSize) return false;
  const auto word = [&](std::size_t at, bool big_endian) {
    std::uint32_t value = 0;
    for (int byte = 0; byte < 4; ++byte) value = value << 8 | std::uint8_t(header[at + (big_endian ? byte : 3 - byte)]);
    return value;
  };
  const std::uint32_t magic = word(0, true);
  if ((magic & ~1u) != 0x377f0682 || word(4, true) != 3007000) return false;
  // The checksum adds up the words in the byte order that the magic number names.
  const bool big_endian = magic & 1;
  std::uint32_t first = 0, second = 0;
  for (std::size_t at = 0; at < 24; at += 8) {
    first += word(at, big_endian) + second;
    second += word(at + 4, big_endian) + first;
  }
  return first == word(24, true) && second == word(28, true);
}

// Whether the log holds anything beyond its header. SQLite takes a log whose header is not its own for an empty one, so
// what such a log holds would be lost unseen: it is refused. One shorter than a header holds nothing, and SQLite writes
// a new log over it.
bool log_holds_pages(const std::string& path) {
  std::error_code missing;
  const std::uintmax_t size = fs::file_size(path, missing);
  if (missing || size < kLogHeaderSize) return false;
  std::string header(kLogHeaderSize, '\0');
  std::FILE* log = std::fopen(path.c_str(), "rb");
  if (!log) throw StorageError(cat("cannot read ", path, ": ", std::strerror(errno)));
  header.resize(std::fread(header.data(), 1, header.size(), log));
  std::fclose(log);
  if (!has_sound_header(header))
    throw StorageError(cat(path,
                           " is damaged: it is not a log that SQLite can read, and SQLite would take it for an "
                           "empty one and lose what it holds. Put back a copy of the world, or move the log away to "
                           "open the world as it was when its log was last folded into ",
                           Database::kFileName));
  return size > kLogHeaderSize;
}

// Why the database holds no world, or nothing when it holds one.
std::optional<std::string> without_world(const std::string& database) {
  std::error_code ignored;
  const fs::file_status status = fs::status(database, ignored);
  if (status.type() == fs::file_type::not_found) return "is missing";
  // SQLite would take an empty file for a new database, and remove the log beside it.
  if (fs::is_regular_file(status) && fs::file_size(database, ignored) == 0) return "is empty";
  if (!Database::inspect(database)) return std::string(kHoldsNoWorld);
  return std::nullopt;
}

// All but the database and SQLite's own files beside it, the settings, and folders. A log that holds pages beside an
// empty or missing database does count, since SQLite would remove it to make a new database.
std::vector<std::string> files_of_a_world(const WorldFolder& folder, const std::vector<std::string>& names,
                                          const std::optional<std::string>& log_with_pages) {
  std::vector<std::string> files;
  if (log_with_pages) files.push_back(*log_with_pages);
  for (const std::string& name : names)
    if (name != Database::kFileName && !is_kept_by_sqlite(name) && name != kSettingsFile &&
        !is_folder(folder.path_of(name)))
      files.push_back(name);
  std::ranges::sort(files);
  return files;
}

// A log left beside a link, where the database once lay, holds what SQLite will never read: it reads the one beside
// the file that the link leads to.
void check_no_log_left_beside_the_link(const WorldFolder& folder, const std::string& database) {
  const std::string link = folder.path_of(Database::kFileName);
  const std::string left = cat(link, kLog), used = cat(database, kLog);
  std::error_code failure;
  if (link == database || !fs::is_regular_file(fs::symlink_status(left, failure)) ||
      fs::equivalent(left, used, failure) || fs::file_size(left, failure) <= kLogHeaderSize)
    return;
  throw StorageError(cat(
      left, " is a log left beside the link ", link, ", and SQLite would never read it: it reads the ",
      "log beside the database that the link leads to, ", used, ". If this log belongs to that database, move it there",
      fs::exists(used, failure) ? " in place of the one there" : "", "; if not, move it away to open the world"));
}

// A log that is sound but not this database's, as when another world's log or one from after the log restarted lies
// beside a database put back from a copy, makes a sound database read as damaged.
[[noreturn]] void refuse_with_the_log_to_blame(const StorageError& damage, const std::string& database) {
  bool sound_alone = false;
  try {
    sound_alone = Database::inspect(database, false);
  } catch (const StorageError&) {
  }
  if (!sound_alone) throw damage;
  throw StorageError(cat(damage.what(), ". Without its log ", database, kLog,
                         " the database reads as a sound world, so the log may be another world's, or of a later "
                         "moment than this copy of the database: move the log away to open the world as ",
                         database, " holds it, or put back the database that the log belongs to"));
}

}  // namespace

std::string where_sqlite_keeps(const std::string& database) {
  constexpr int kMostLinks = 100;  // a loop is refused as a database that cannot be read
  fs::path at = database;
  for (int link = 0; link < kMostLinks; ++link) {
    std::error_code failure;
    if (!fs::is_symlink(fs::symlink_status(at, failure))) break;
    const fs::path target = fs::read_symlink(at, failure);
    // A relative link leads on from the folder that holds it, wherever that folder really is.
    const fs::path from = fs::weakly_canonical(at.has_parent_path() ? at.parent_path() : ".", failure);
    if (failure) break;
    const fs::path next = from / target;  // an absolute target stands alone
    at = fs::weakly_canonical(next.parent_path(), failure) / next.filename();
    if (failure) break;
  }
  return at.string();
}

bool check_world_before_writing(const WorldFolder& folder, const std::string& database) {
  if (folder.in_memory()) return false;
  const std::vector<std::string> names = names_in(folder.path_of(""));
  for (const std::string& name : names)
    if (!belongs_to_database(name)) read_in_full(folder, name);

  check_link_leads_to_a_file(folder, database);
  check_is_plain_file(database);
  for (const std::string_view suffix : {kLog, kIndex, kJournal}) {
    check_is_no_link(database, suffix);
    check_is_plain_file(cat(database, suffix));
  }
  check_no_log_left_beside_the_link(folder, database);
  const std::string log = cat(database, kLog);
  const bool pages_in_log = log_holds_pages(log);
  std::optional<std::string> why;
  try {
    why = without_world(database);
  } catch (const StorageError& damage) {
    if (!pages_in_log) throw;
    refuse_with_the_log_to_blame(damage, database);
  }
  if (!why) return true;
  // A database that holds no world was read through its log, which holds none either.
  const bool counts = pages_in_log && *why != kHoldsNoWorld;
  const bool linked = database != folder.path_of(Database::kFileName);
  std::vector<std::string> files = files_of_a_world(
      folder, names, counts ? std::optional(linked ? log : cat(Database::kFileName, kLog)) : std::nullopt);
  if (files.empty()) return false;

  if (files.size() > kNamed) {
    files.resize(kNamed);
    files.emplace_back("...");
  }
  throw StorageError(cat(database, " ", *why, ", yet the folder holds a world's other files (", join(files, ", "),
                         "), which a new world would save over. Put the world's database back, or move the other "
                         "files away to start a new world"));
}

}  // namespace hollowdeep
