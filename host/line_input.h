#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/stop_signals.h"

namespace hollowdeep {

class LineInput {
 public:
  virtual ~LineInput() = default;

  // Without its line ending. Nothing at the end of the input, or when a stop signal came while waiting.
  virtual std::optional<std::string> next() = 0;
};

// The script, else standard input. Throws std::system_error when the script cannot be opened.
std::unique_ptr<LineInput> plain_input(const std::optional<std::string>& script, const StopSignals& signals);
// The terminal on standard input, with a prompt, line editing and history.
std::unique_ptr<LineInput> terminal_input(const StopSignals& signals);

}  // namespace hollowdeep
