#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::nether {

// A frame is an upright rectangle, 4 wide and 5 tall. While it is on, each of its cells has the meta `p1` and `p2`, its
// lowest and highest corners, and `target`, where it leads.

inline constexpr std::string_view kPortal = "nether:portal", kObsidian = "default:obsidian";

std::optional<NodePos> target_at(const Map& map, NodePos cell);

// The empty obsidian frame near `clicked`, if there is one.
std::optional<Area> unlit_frame(const Map& map, NodePos clicked);
// Turns the whole of that frame, its rim too, into portal, and makes the far end ready.
void light_frame(Engine& engine, const Area& frame, NodePos clicked);
// Builds a frame that leads to `link`, with `target` in its opening and room to stand on both sides.
void build_portal(Engine& engine, NodePos target, NodePos link);
// The frame that `cell` belongs to, and the one that it leads to.
void switch_off(Engine& engine, NodePos cell);

}  // namespace hollowdeep::nether
