/*
 * Turns the variable's text into a function that puts a watcher on the server's saves. Parsing and
 * its errors come at once, before there is a game; the watcher is set only when the returned
 * function gets one.
 */
#include "host/kill_in_save.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace hollowdeep {
namespace {

constexpr const char* kVariable = "HOLLOWDEEP_KILL_IN_SAVE";

constexpr std::pair<std::string_view, Server::SavePoint> kPoints[] = {
    {"before_commit", Server::SavePoint::before_commit},
    {"after_commit", Server::SavePoint::after_commit},
    {"after_files", Server::SavePoint::after_files},
};

}  // namespace

std::function<void(Game&)> kill_in_save_from_environment() {
  const char* value = std::getenv(kVariable);
  if (!value) return {};

  const std::vector<std::string> parts = split(value, ':');
  const auto point =
      std::ranges::find(kPoints, parts.empty() ? "" : parts[0], &std::pair<std::string_view, Server::SavePoint>::first);
  // "after_files:3" gives commit 3 and "after_files" alone gives 1, while "after_files:0" and
  // "after_files:x" are refused below.
  const std::optional<int> commit = parts.size() == 2 ? parse_int(parts[1]) : std::optional(1);
  if (point == std::end(kPoints) || parts.size() > 2 || !commit || *commit < 1)
    throw std::invalid_argument(
        cat(kVariable, " is POINT or POINT:N, with POINT one of before_commit, after_commit and after_files"));

  return [at = point->second, commit = *commit](Game& game) {
    game.server.watch_saves([at, commit, passed = 0](Server::SavePoint reached) mutable {
      // Counted at before_commit alone, so the later points of a commit see its own number: with
      // after_commit:2, the second before_commit makes it 2 and the next after_commit kills.
      if (reached == Server::SavePoint::before_commit) ++passed;
      if (reached == at && passed == commit) std::raise(SIGKILL);
    });
  };
}

}  // namespace hollowdeep
