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
                                          bool log_holds_pages) {
  std::vector<std::string> files;
  const std::string log = cat(Database::kFileName, "-wal");
  for (const std::string& name : names)
    if ((name == log && log_holds_pages) || (name != Database::kFileName && !is_kept_by_sqlite(name) &&
                                             name != kSettingsFile && !is_folder(folder.path_of(name))))
      files.push_back(name);
  return files;
}

}  // namespace

bool check_world_before_writing(const WorldFolder& folder) {
  if (folder.in_memory()) return false;
  const std::vector<std::string> names = names_in(folder.path_of(""));
  for (const std::string& name : names)
    if (!belongs_to_database(name)) read_in_full(folder, name);

  const std::string database = folder.path_of(Database::kFileName);
  check_is_plain_file(database);
  for (const std::string& name : names)
    if (is_kept_by_sqlite(name)) check_is_plain_file(folder.path_of(name));
  const bool pages_in_log = log_holds_pages(cat(database, "-wal"));
  const std::optional<std::string> why = without_world(database);
  if (!why) return true;
  // A database that holds no world was read through its log, which holds none either.
  std::vector<std::string> files = files_of_a_world(folder, names, pages_in_log && *why != kHoldsNoWorld);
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
