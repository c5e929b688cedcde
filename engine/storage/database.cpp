#include "engine/storage/database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/base/text.h"
#include "engine/storage/compression.h"
#include "engine/storage/sql.h"
#include "engine/storage/start_check.h"
#include "engine/storage/world_folder.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kFormatVersion = "1";
constexpr const char* kSchema[] = {
    "CREATE TABLE blocks (layer INTEGER, x INTEGER, y INTEGER, z INTEGER, data BLOB NOT NULL,"
    " PRIMARY KEY (layer, x, y, z))",
    "CREATE TABLE records (kind TEXT, key TEXT, data BLOB NOT NULL, PRIMARY KEY (kind, key))",
    "PRAGMA user_version = 1",
};

using BlockKey = std::pair<Database::Layer, NodePos>;
using Pending = std::optional<std::string>;  // nothing stands for an erasure

void check_usable(SqlConnection& sql) {
  if (const auto verdict = sql.first("PRAGMA quick_check(1)"); verdict != "ok")
    sql.fail(cat("the database is damaged: ", replace_all(verdict.value_or(""), "\n", " ")));

  const std::string version = sql.first("PRAGMA user_version").value_or("");
  if (version == "0") sql.fail("not a world database");
  if (version != kFormatVersion)
    sql.fail(cat("the world has format version ", version, ", and this program reads version ", kFormatVersion));
}

void store_block(SqlConnection& sql, const BlockKey& key, const Pending& frame) {
  const auto [layer, at] = key;
  if (frame)
    sql.run("INSERT OR REPLACE INTO blocks VALUES (?, ?, ?, ?, ?)",
            {int(layer), at.x, at.y, at.z, SqlConnection::Blob{*frame}});
  else
    sql.run("DELETE FROM blocks WHERE layer = ? AND x = ? AND y = ? AND z = ?", {int(layer), at.x, at.y, at.z});
}

void store_record(SqlConnection& sql, std::string_view kind, std::string_view key, const Pending& data) {
  if (data)
    sql.run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {kind, key, SqlConnection::Blob{*data}});
  else
    sql.run("DELETE FROM records WHERE kind = ? AND key = ?", {kind, key});
}

// SQLite's own files beside the database, and the database itself, in the order in which they are removed: the log
// first, so that a kill on the way leaves no log that holds pages beside a missing or empty database, which the start
// would take for a world's.
constexpr std::string_view kFilesOfSqlite[] = {"-wal", "-shm", "-journal", ""};

std::vector<std::string> missing_files_of(const std::string& path) {
  std::vector<std::string> missing;
  for (const std::string_view suffix : kFilesOfSqlite) {
    const std::string file = cat(path, suffix);
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) missing.push_back(file);
  }
  return missing;
}

void remove_files(const std::vector<std::string>& paths) {
  std::error_code ignored;
  for (const std::string& path : paths) std::filesystem::remove(path, ignored);
}

// A database reached through a link, or a hard link, may be reached from another folder as well, where the folder's
// own lock does not reach, so the file is locked too, from the moment it is made: a copy of a folder that takes the
// link is refused in a new world's first run as in any later one. The lock is held for as long as SQLite has the file
// open: closing a descriptor of it earlier would drop the locks that SQLite holds on it.
class DatabaseLock {
 public:
  // Of the file that is there now. One that is not there yet takes its lock when make_locked() makes it; one that is no
  // file takes none, and the start refuses it.
  explicit DatabaseLock(const std::string& path) {
    std::error_code ignored;
    if (path.empty() || !std::filesystem::is_regular_file(path, ignored)) return;
    take(path, ::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  }
  DatabaseLock(DatabaseLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  DatabaseLock& operator=(DatabaseLock&&) = delete;
  ~DatabaseLock() { release(); }

  bool held() const { return descriptor_ >= 0; }

  // Makes the empty file that SQLite then takes for a new database, and locks it before SQLite can open it. A file that
  // another process made since the start looked is that process's: it is refused, and left alone. So is one that
  // another process, reaching it through another link, opened and wrote a world into between its making and its lock:
  // it has grown, or a log has come beside it. A log that lay there already, as an empty one that a kill left, is no
  // sign of another process.
  void make_locked(const std::string& path) {
    std::error_code ignored;
    const auto log_came = [&, logs = std::array{cat(path, "-wal"), cat(path, "-journal")},
                           were = std::array{std::filesystem::exists(cat(path, "-wal"), ignored),
                                             std::filesystem::exists(cat(path, "-journal"), ignored)}] {
      for (std::size_t i = 0; i < logs.size(); ++i)
        if (!were[i] && std::filesystem::exists(logs[i], ignored)) return true;
      return false;
    };
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0 && errno == EEXIST) throw in_use(path);
    if (descriptor < 0) throw StorageError(cat("cannot make the world's database ", path, ": ", std::strerror(errno)));
    take(path, descriptor);
    struct stat made {};
    if (::fstat(descriptor_, &made) != 0 || made.st_size != 0 || log_came()) {
      release();
      throw in_use(path);
    }
  }

  void release() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  }

 private:
  static StorageError in_use(const std::string& path) {
    return StorageError(cat("the world's database ", path, " is in use by another process"));
  }

  void take(const std::string& path, int descriptor) {
    if (descriptor < 0) return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(descriptor);
      throw in_use(path);
    }
    descriptor_ = descriptor;
  }

  int descriptor_ = -1;
};

SqlConnection with_schema(SqlConnection sql) {
  for (const char* statement : kSchema) sql.run(statement);
  return sql;
}

}  // namespace

// Until its first commit the world is read through a connection that changes nothing, so that a start that is refused
// on the way, by a unit or by a full disk, leaves the folder as it was.
struct Database::State {
  State(std::string path, bool is_new, DatabaseLock lock)
      : lock(std::move(lock)), path(std::move(path)), is_new(is_new) {
    read_as_it_stands();
  }

  SqlConnection& sql() { return writing ? *writing : *reading; }

  void read_as_it_stands() {
    if (is_new || path.empty())
      reading.emplace(with_schema(SqlConnection("")));
    else
      reading.emplace(path, SqlConnection::Opening::untouched);
  }

  // A first commit that fails closes the file without folding its log in, and removes what it made.
  template <class Writes>
  void commit(Writes&& writes) {
    if (writing) return writing->transaction(writes);
    const std::vector<std::string> missing = path.empty() ? std::vector<std::string>() : missing_files_of(path);
    const bool makes_the_file = !path.empty() && !lock.held();
    if (makes_the_file) lock.make_locked(path);
    reading.reset();
    try {
      SqlConnection& sql = writing.emplace(path);
      if (!path.empty()) {
        sql.run("PRAGMA journal_mode = WAL");
        sql.run("PRAGMA synchronous = FULL");
      }
      sql.transaction([&] {
        if (is_new)
          for (const char* statement : kSchema) sql.run(statement);
        writes();
      });
    } catch (...) {
      writing.reset();
      remove_files(missing);
      // Only once the file is gone, so that no other process takes the lock of a file that is about to go.
      if (makes_the_file) lock.release();
      read_as_it_stands();
      throw;
    }
    is_new = false;
    writing->checkpoint_on_close();
  }

  DatabaseLock lock;  // first, so that it outlives the connections
  std::string path;   // "" in memory
  bool is_new;
  std::optional<SqlConnection> reading, writing;
  Compressor compressor;
  std::map<BlockKey, Pending> pending_blocks;  // compressed
  NameMap<NameMap<Pending>> pending_records;   // by kind and key
  std::set<BlockKey> damaged_blocks;
};

// The start's checks, the reads, the writes and the removal of what a failed first commit made all look where SQLite
// keeps the database and its log, which a link in its place moves.
Database::Database(const WorldFolder& folder) {
  const std::string path = folder.in_memory() ? "" : where_sqlite_keeps(folder.path_of(kFileName));
  DatabaseLock lock(path);
  const bool is_new = !check_world_before_writing(folder, path);
  state_ = std::make_unique<State>(path, is_new, std::move(lock));
}

Database::~Database() = default;

bool Database::inspect(const std::string& path, bool with_log) {
  SqlConnection sql(path, with_log ? SqlConnection::Opening::untouched : SqlConnection::Opening::file_alone);
  if (!sql.first("SELECT 1 FROM sqlite_master") && sql.first("PRAGMA user_version") == "0") return false;
  check_usable(sql);
  return true;
}

std::optional<std::string> Database::read_block(Layer layer, NodePos block) const {
  const Pending* pending = find_in(state_->pending_blocks, BlockKey{layer, block});
  const std::optional<std::string> frame =
      pending ? *pending
              : state_->sql().first("SELECT data FROM blocks WHERE layer = ? AND x = ? AND y = ? AND z = ?",
                                    {int(layer), block.x, block.y, block.z});
  if (!frame) return std::nullopt;
  if (auto data = state_->compressor.unpack(*frame)) return data;

  state_->damaged_blocks.insert({layer, block});
  state_->sql().fail(
      cat("the ", layer == Layer::nodes ? "nodes" : "entities", " of block ", format_pos(block), " are damaged"));
}

bool Database::has_block(Layer layer, NodePos block) const {
  if (const Pending* pending = find_in(state_->pending_blocks, BlockKey{layer, block})) return pending->has_value();
  return state_->sql()
      .first("SELECT 1 FROM blocks WHERE layer = ? AND x = ? AND y = ? AND z = ?",
             {int(layer), block.x, block.y, block.z})
      .has_value();
}

void Database::write_block(Layer layer, NodePos block, std::string_view data) {
  if (!state_->damaged_blocks.contains({layer, block}))
    state_->pending_blocks[{layer, block}] = state_->compressor.pack(data);
}

void Database::erase_block(Layer layer, NodePos block) {
  if (!state_->damaged_blocks.contains({layer, block})) state_->pending_blocks[{layer, block}] = std::nullopt;
}

std::optional<std::string> Database::read_record(std::string_view kind, std::string_view key) const {
  if (const auto* of_kind = find_in(state_->pending_records, kind))
    if (const Pending* pending = find_in(*of_kind, key)) return *pending;
  return state_->sql().first("SELECT data FROM records WHERE kind = ? AND key = ?", {kind, key});
}

std::vector<std::string> Database::record_keys(std::string_view kind) const {
  const std::vector<std::string> stored = state_->sql().run("SELECT key FROM records WHERE kind = ?", {kind});
  NameSet keys(stored.begin(), stored.end());
  if (const auto* of_kind = find_in(state_->pending_records, kind)) {
    for (const auto& [key, data] : *of_kind) {
      if (data)
        keys.insert(key);
      else
        keys.erase(key);
    }
  }
  return {keys.begin(), keys.end()};
}

void Database::write_record(std::string_view kind, std::string_view key, std::string_view data) {
  state_->pending_records[std::string(kind)][std::string(key)] = std::string(data);
}

void Database::erase_record(std::string_view kind, std::string_view key) {
  state_->pending_records[std::string(kind)][std::string(key)] = std::nullopt;
}

void Database::commit() {
  State& state = *state_;
  if (state.pending_blocks.empty() && state.pending_records.empty()) return;
  state.commit([&] {
    for (const auto& [key, frame] : state.pending_blocks) store_block(state.sql(), key, frame);
    for (const auto& [kind, of_kind] : state.pending_records)
      for (const auto& [key, data] : of_kind) store_record(state.sql(), kind, key, data);
  });
  state.pending_blocks.clear();
  state.pending_records.clear();
}

}  // namespace hollowdeep
