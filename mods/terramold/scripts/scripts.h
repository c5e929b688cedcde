#pragma once

#include "engine/script/interpreter.h"
#include "mods/terramold/terramold.h"

namespace hollowdeep::terramold {

// Runs the administrator's code. It does not ask who calls: the commands do. Each answers with the error, if any.
class Scripts {
 public:
  explicit Scripts(Terramold& terramold);

  std::optional<std::string> skrit(std::string_view code) { return interpreter_.run(code).error; }
  // Runs the code for each node, with `pos` set, and stops at the first error.
  std::optional<std::string> skrittransform(const Area& region, std::string_view code);

 private:
  Map& map_;
  script::Interpreter interpreter_;
};

}  // namespace hollowdeep::terramold
