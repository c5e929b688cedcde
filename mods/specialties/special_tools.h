#pragma once

#include "mods/default/default.h"
#include "mods/specialties/skills.h"

namespace hollowdeep::specialties {

// "zutools:pick_wood" gives "specialties:pick_wood_superheat".
std::string special_id(std::string_view tool, const Special& special);

// Copies each tool that is registered by now, once for every special of its skill.
void register_special_tools(Default& d);

// Each tool's next better one. A special is kept along the way.
NameMap<std::string> make_upgrade_tree(const Items& items);

}  // namespace hollowdeep::specialties
