#pragma once

#include <string_view>

namespace hollowdeep {

// Something said in both languages; player/language.h picks one for a player. It only views its texts, so one that is
// put together with cat() must be used within the same statement.
struct Text {
  std::string_view en, ru;
};

}  // namespace hollowdeep
