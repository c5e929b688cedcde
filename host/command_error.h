#pragma once

#include <stdexcept>
#include <string>

namespace hollowdeep {

// A command that cannot be carried out. Nothing was changed.
struct CommandError : std::runtime_error {
  explicit CommandError(const std::string& message, std::string hint = {})
      : std::runtime_error(message), hint(std::move(hint)) {}

  std::string hint;  // what to try, where the message does not say
};

}  // namespace hollowdeep
