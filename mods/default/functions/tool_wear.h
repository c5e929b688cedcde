#pragma once

#include "engine/server/engine.h"

namespace hollowdeep {

// In `ItemDef::extras`, so a copy of a tool's definition has it too.
struct ToolRecord {
  static constexpr int kDefaultUses = 1562;

  int uses = kDefaultUses;  // digs or blows that the tool lasts
  int enchantability = 0;   // only a tool above 0 can be enchanted
};

ToolRecord tool_record(const Items& items, std::string_view item);  // the defaults for an item that has none

// Spends `share` of one use of whatever the player wields. What wears out is gone, with a crack.
void wear_wielded(Engine& engine, Player& player, double share = 1);

}  // namespace hollowdeep
