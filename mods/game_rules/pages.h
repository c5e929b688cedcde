#pragma once

#include <span>

#include "mods/default/state/text.h"

namespace hollowdeep::game_rules {

struct Page {
  std::string_view key;  // the field of the button that opens it
  int column, row;       // of that button on the contents page
  Text button, title, body;
};

inline constexpr Text kHeader{"This book holds the basic rules of the game.\nIt will be updated from time to time.",
                              "В этой книге собраны основные правила игры.\nВремя от времени она будет дополняться."};

std::span<const Page> pages();

}  // namespace hollowdeep::game_rules
