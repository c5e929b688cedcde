#pragma once

#include <variant>

#include "engine/server/engine.h"

namespace hollowdeep {

enum class ExitStatus { success = 0, failure = 1, cannot_start = 2 };

struct Options {
  WorldOptions world{.folder = "worlds/default"};
  bool json = false;
  std::optional<std::string> script;
};

// Gives an exit status instead when there is nothing to run: it has then printed the help, or what is wrong.
std::variant<Options, ExitStatus> parse_options(int argc, const char* const* argv);

}  // namespace hollowdeep
