#pragma once

#include "host/json.h"
#include "host/stage.h"

namespace hollowdeep {

struct Verb;

// What one command came to.
struct Reply {  // NOLINT(bugprone-exception-escape): destroying nested JSON allocates
  std::optional<std::string> error{};
  std::string hint{};
  Json fields{};
  std::vector<Event> events{};
  const Verb* verb = nullptr;

  bool ok() const { return !error; }
  Json json() const;
};

// A world that takes commands. It reads and prints nothing itself, so a test can drive it as the program does.
class Console {
 public:
  // Throws StorageError when the world cannot be used, and CommandError when the single player is refused.
  // `before_start` is as for Game.
  explicit Console(WorldOptions options, Progress progress = {}, const std::function<void(Game&)>& before_start = {});

  Reply ready();  // with what happened while loading
  // A failure of any kind is reported in the reply. Blank lines and comments are the caller's to skip.
  Reply run(std::string_view line);
  // Words the latest reply for a person.
  std::string readable(const Reply& reply);

  Stage& stage() { return stage_; }

 private:
  void dispatch(std::string_view line, Reply& reply);

  Stage stage_;
};

}  // namespace hollowdeep
