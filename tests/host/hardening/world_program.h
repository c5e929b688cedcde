#pragma once

#include <filesystem>

#include "engine/base/text.h"
#include "host/json.h"
#include "tests/support/running_program.h"

namespace hollowdeep {

// The real program on a flat world with damage, as a new user starts it, answering in JSON.
class WorldProgram {
 public:
  explicit WorldProgram(const std::string& folder, std::vector<std::string> environment = {})
      : program({"--world", folder, "--flat", "--seed", "7", "--set", "language=en", "--set", "enable_damage=true",
                 "--json"},
                std::move(environment)),
        ready(program.read_line()) {}

  // Null once the program has ended.
  Json ask(const std::string& line) {
    const std::string reply = program.ask(line);
    return reply.empty() ? Json() : Json::parse(reply);
  }

  RunningProgram program;
  const std::string ready;  // "" if it ended before it was ready
};

// Moves world.sqlite, with SQLite's files beside it, into `elsewhere`, and puts a link to it in its place, as an
// operator who keeps the database on another disk does.
inline void link_database(const std::string& folder, const std::string& elsewhere) {
  namespace fs = std::filesystem;
  fs::create_directories(elsewhere);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string from = cat(folder, "/world.sqlite", suffix);
    if (fs::exists(from)) fs::rename(from, cat(elsewhere, "/world.sqlite", suffix));
  }
  fs::create_symlink(cat(elsewhere, "/world.sqlite"), cat(folder, "/world.sqlite"));
}

// By item name, over every list of an `inv` reply.
inline NameMap<int> items_in(const Json& inventory) {
  NameMap<int> items;
  if (!inventory.contains("lists")) return items;
  for (const auto& [list, slots] : inventory["lists"].items())
    for (const Json& stack : slots)
      if (!stack.is_null()) items[stack["name"].get<std::string>()] += stack["count"].get<int>();
  return items;
}

inline int count_of(const NameMap<int>& items, std::string_view item) {
  const int* count = find_in(items, item);
  return count ? *count : 0;
}

}  // namespace hollowdeep
