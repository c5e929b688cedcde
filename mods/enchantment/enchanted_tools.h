#pragma once

#include "mods/default/default.h"

namespace hollowdeep::enchantment {

// "zutools:pick_wood" gives "enchantment:pick_wood".
std::string enchanted_id(std::string_view tool);
bool can_be_enchanted(const Items& items, std::string_view item);

// Copies each enchantable tool that is registered by now.
void register_enchanted_tools(Default& d);

}  // namespace hollowdeep::enchantment
