#pragma once

#include "mods/default/default.h"

// The locked chest is its owner's alone; the shared chest is also open to the users that its owner lists.
namespace hollowdeep {

bool has_locked_chest_privilege(const NodeMeta& meta, const Player& player);
bool has_shared_chest_privilege(const NodeMeta& meta, const Player& player);

// In the order they were added. A name may be there more than once.
std::vector<std::string> shared_chest_users(const NodeMeta& meta);
void set_shared_chest_users(NodeMeta& meta, std::span<const std::string> users);

// While the meta "locked" is set, both are a lone "Unlock" button.
Form get_locked_chest_formspec(const Map& map, NodePos pos);
Form get_shared_chest_formspec(const Map& map, NodePos pos);

void register_chest_buttons(Default& d);

}  // namespace hollowdeep
