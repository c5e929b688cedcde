#pragma once

#include <string_view>
#include <vector>

#include "engine/script/value.h"

namespace hollowdeep::script {

struct Token {
  enum class Kind { name, symbol, literal, end };  // reserved words are symbols

  Kind kind;
  std::string_view text;
  int line;
  Value value{};  // of a literal
};

// The tokens point into the code, and the last one is the end. Throws Error.
std::vector<Token> tokenize(std::string_view code);

}  // namespace hollowdeep::script
