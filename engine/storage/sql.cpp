#include "engine/storage/sql.h"

#include <cctype>
#include <filesystem>

#include "engine/base/text.h"
#include "engine/storage/world_folder.h"

namespace hollowdeep {
namespace {

// Long enough to outwait a backup tool's brief lock, short enough not to stall the game.
constexpr int kBusyMillis = 100;

// A null pointer would be bound as NULL.
const char* never_null(std::string_view text) { return text.empty() ? "" : text.data(); }

struct Binder {
  sqlite3_stmt* statement;
  int index;

  int operator()(int number) const { return sqlite3_bind_int(statement, index, number); }
  int operator()(std::string_view text) const {
    return sqlite3_bind_text64(statement, index, never_null(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  int operator()(SqlConnection::Blob blob) const {
    return sqlite3_bind_blob64(statement, index, never_null(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
  }
};

struct HowToOpen {
  std::string file;
  int flags;
  bool index_in_memory = false;
};

// Every byte that could end the path or begin an escape is escaped. The empty host before a full path keeps one that
// begins with "//" from being read as a host.
std::string file_uri(const std::string& path) {
  std::string uri = path.starts_with('/') ? "file://" : "file:";
  for (const char letter : path) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) || std::string_view("/._-").find(letter) != std::string_view::npos)
      uri += letter;
    else
      uri += cat('%', kDigits[byte >> 4], kDigits[byte & 15]);
  }
  return uri;
}

// Without a log the file alone holds everything, and is read as it stands. With a log, the index of it is built in the
// connection's own memory from the log alone: an index that a kill left beside the log may be half made, and a
// connection that may not write it could not mend it. That needs a connection that could write, which is then
// forbidden to, and which has the file to itself. While another connection has the file open, that one keeps the
// index sound, and it is shared, read only.
constexpr int kReadOnly = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;

// `path` is where SQLite keeps the database, beside which it looks for the log.
HowToOpen without_touching(const std::string& path, SqlConnection::Opening opening) {
  std::error_code ignored;
  const std::string uri = file_uri(path);
  if (opening == SqlConnection::Opening::file_alone || !std::filesystem::exists(path + "-wal", ignored))
    return {cat(uri, "?immutable=1"), kReadOnly};
  return {uri, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, true};
}

HowToOpen with_shared_index(const std::string& path) { return {cat(file_uri(path), "?readonly_shm=1"), kReadOnly}; }

// The leading "./" keeps a folder named like a URI from being read as one.
HowToOpen for_writing(const std::string& path) {
  const std::string file = path.empty() ? ":memory:" : path.starts_with('/') ? path : "./" + path;
  return {file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE};
}

}  // namespace

SqlConnection::SqlConnection(const std::string& path, Opening opening)
    : name_(path.empty() ? ":memory:" : path), connection_(nullptr, sqlite3_close) {
  const bool untouched = opening != Opening::for_writing && !path.empty();
  const HowToOpen how = untouched ? without_touching(path, opening) : for_writing(path);
  open(how.file, how.flags);
  if (!untouched) return;
  // Before the first read, which would otherwise make the index.
  if (how.index_in_memory) {
    run("PRAGMA locking_mode = EXCLUSIVE");
    if (sqlite3_exec(connection_.get(), "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) ==
        SQLITE_BUSY) {
      statements_.clear();
      const HowToOpen shared = with_shared_index(path);
      open(shared.file, shared.flags);
    }
  }
  run("PRAGMA query_only = 1");
}

void SqlConnection::open(const std::string& file, int flags) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &opened, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  connection_.reset(opened);
  check(status);
  sqlite3_busy_timeout(opened, kBusyMillis);
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::vector<std::string> SqlConnection::run(const char* sql, Parameters parameters) {
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> running(prepared(sql), sqlite3_reset);
  int index = 0;
  for (const auto& parameter : parameters) check(std::visit(Binder{running.get(), ++index}, parameter));

  std::vector<std::string> column;
  int status;
  while ((status = sqlite3_step(running.get())) == SQLITE_ROW) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(running.get(), 0));
    column.emplace_back(bytes, bytes + sqlite3_column_bytes(running.get(), 0));
  }
  if (status != SQLITE_DONE) check(status);
  return column;
}

std::optional<std::string> SqlConnection::first(const char* sql, Parameters parameters) {
  std::vector<std::string> column = run(sql, parameters);
  return column.empty() ? std::nullopt : std::optional(std::move(column.front()));
}

void SqlConnection::checkpoint_on_close() {
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqlConnection::fail(std::string_view why) const { throw StorageError(cat(name_, ": ", why)); }

sqlite3_stmt* SqlConnection::prepared(const char* sql) {
  if (const Statement* known = find_in(statements_, sql)) return known->get();
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  statements_.emplace(sql, Statement(statement, sqlite3_finalize));
  return statement;
}

void SqlConnection::check(int status) const {
  if (status == SQLITE_OK) return;
  const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB;
  fail(cat(damaged ? "the database is damaged: " : "", sqlite3_errmsg(connection_.get())));
}

}  // namespace hollowdeep
