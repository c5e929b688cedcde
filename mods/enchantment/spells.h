#pragma once

#include "mods/default/default.h"

namespace hollowdeep::enchantment {

// Nonsense words that adorn an offer. They say nothing of its boons.
struct Spell {
  std::string first_line, second_line;
};

Spell generate_spell(Default& d, PlayerName reader);

}  // namespace hollowdeep::enchantment
