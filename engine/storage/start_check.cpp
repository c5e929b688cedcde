#include "engine/storage/start_check.h"

#include <algorithm>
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

// Where a link leads.
bool is_folder(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

// A link that leads nowhere reads as missing, as it does to the units.
void read_in_full(const WorldFolder& folder, const std::string& name) {
  const std::string path = folder.path_of(name);
  std::error_code failure;
  const fs::file_status status = fs::status(path, failure);
  if (status.type() == fs::file_type::not_found || fs::is_directory(status)) return;
  if (failure) throw StorageError(cat("cannot read ", path, ": ", failure.message()));
  // Opening one of these could wait for ever.
  if (!fs::is_regular_file(status)) throw StorageError(cat("cannot read ", path, ": not a regular file"));
  folder.read_through(name);
}

// Why the database holds no world, or nothing when it holds one.
std::optional<std::string> without_world(const std::string& database) {
  std::error_code ignored;
  const fs::file_status status = fs::status(database, ignored);
  if (status.type() == fs::file_type::not_found) return "is missing";
  // SQLite would take an empty file for a new database, and remove the log beside it.
  if (fs::is_regular_file(status) && fs::file_size(database, ignored) == 0) return "is empty";
  if (!Database::inspect(database)) return "holds no world";
  return std::nullopt;
}

// All but the database itself, the index that SQLite keeps beside its log, the settings, and folders.
std::vector<std::string> files_of_a_world(const WorldFolder& folder, const std::vector<std::string>& names) {
  std::vector<std::string> files;
  for (const std::string& name : names)
    if (name != Database::kFileName && name != cat(Database::kFileName, "-shm") && name != kSettingsFile &&
        !is_folder(folder.path_of(name)))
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
  const std::optional<std::string> why = without_world(database);
  if (!why) return true;
  std::vector<std::string> files = files_of_a_world(folder, names);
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
