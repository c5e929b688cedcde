#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::localization {

// In the extras of every item that has a Russian name.
struct Translation {
  std::string description_rus, description_eng;
};

// Gives the items registered so far their Russian names, and lists the outcome in "untranslated.txt" for translators.
class Localization {
 public:
  explicit Localization(Engine& engine);
};

}  // namespace hollowdeep::localization
