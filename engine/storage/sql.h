#pragma once

#include <sqlite3.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace hollowdeep {

// An SQLite connection. Every failure is a StorageError that names the file.
class SqlConnection {
 public:
  struct Blob {
    std::string_view bytes;
  };
  using Parameters = std::initializer_list<std::variant<int, std::string_view, Blob>>;

  enum class Opening {
    for_writing,  // makes the file if it is missing
    // Reads the file as it stands, with what a kill left in its write-ahead log, and creates, changes or removes no
    // file, the log and its index included. Nothing can be written through it.
    untouched,
    // Reads the file alone, as if it had no log, and touches nothing either.
    file_alone,
  };

  // An empty path gives a database in memory.
  explicit SqlConnection(const std::string& path, Opening opening = Opening::for_writing);

  // Runs one statement and gives the first column of its rows. It is prepared only once, so `sql` must be a literal.
  std::vector<std::string> run(const char* sql, Parameters parameters = {});
  std::optional<std::string> first(const char* sql, Parameters parameters = {});

  template <class Writes>
  void transaction(Writes&& writes) {
    run("BEGIN IMMEDIATE");
    try {
      writes();
      run("COMMIT");
    } catch (...) {
      // This fails, harmlessly, after the errors that have rolled back already.
      sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  // Whether closing may fold the write-ahead log into the file. It may not until this is called.
  void checkpoint_on_close();

  [[noreturn]] void fail(std::string_view why) const;

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  void open(const std::string& file, int flags);

  sqlite3_stmt* prepared(const char* sql);
  void check(int status) const;

  std::string name_;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_;
  std::unordered_map<const char*, Statement> statements_;
};

}  // namespace hollowdeep
