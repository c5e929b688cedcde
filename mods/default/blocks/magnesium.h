#pragma once

#include <optional>

#include "engine/base/box.h"

namespace hollowdeep {

class Engine;
class Map;

inline constexpr int kMagnesiumYieldsDust = 2;  // as its param2

// When a diamond ore goes, a stone somewhere around it may turn into magnesium.
void leave_magnesium(Engine& engine, NodePos ore);

// The first stone that lies deep in other stone, going by rising x, then rising z, then falling y.
std::optional<NodePos> find_buried_stone(const Map& map, const Area& area);

}  // namespace hollowdeep
