#pragma once

#include "engine/map/map.h"

// Screens that belong to a node but are shown by name.
namespace hollowdeep {

// The prefix, "_" and the serialized position. The prefix must hold no "_" itself.
std::string node_form_name(std::string_view prefix, NodePos pos);
// Nothing unless the name holds a position on the map. A client can send any name, so check what stands there.
std::optional<NodePos> node_form_pos(std::string_view form_name);

// The players who have the screen of a furnace or a reincarnator open; its timer keeps it up to date for them.
std::vector<std::string> viewers(const Map& map, NodePos pos);
bool is_viewer(const Map& map, NodePos pos, std::string_view player);
void add_viewer(Map& map, NodePos pos, std::string_view player);
void remove_viewer(Map& map, NodePos pos, std::string_view player);  // the last to go stops the timer

}  // namespace hollowdeep
