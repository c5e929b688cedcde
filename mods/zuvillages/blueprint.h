#pragma once

#include "engine/content/items.h"

namespace hollowdeep::zuvillages {

struct BlueprintNode {
  NodePos offset;  // from the building's corner
  Node node;
};

// The text is a serialized list of {x, y, z, name, param1, param2}; nothing when it is not. Nodes that nobody
// registered are left out.
std::optional<std::vector<BlueprintNode>> parse_blueprint(const Items& items, std::string_view text);

}  // namespace hollowdeep::zuvillages
