#pragma once

#include "mods/terramold/core/region.h"

// Changes to a whole region. Each returns the count that its command reports.
namespace hollowdeep::terramold {

// These two write in bulk: they run no action and leave the old meta where it is.
Count set(Engine& engine, const Area& region, std::span<const ContentId> mix);
Count replace(Map& map, const Area& region, ContentId search, ContentId replacement, bool inverse);

Count copy(Map& map, const Area& region, Vec3 offset);
Count move(Engine& engine, const Area& region, Vec3 offset);
// The first copy is made at once and each further one a step later. `finished` runs a step after the last.
Count stack2(Engine& engine, const Area& region, Vec3 offset, int amount, std::function<void()> finished = {});
Count stack(Engine& engine, const Area& region, Axis axis, int count);

// These keep the low corner where it is.
Reshaped stretch(Map& map, const Area& region, NodePos factors);
Reshaped transpose(Map& map, const Area& region, Axis first, Axis second);
Reshaped rotate(Map& map, const Area& region, Axis axis, int degrees);
Count flip(Map& map, const Area& region, Axis axis);  // counts the lower half only

// Turns the nodes themselves about the vertical axis.
Count orient(Map& map, const Area& region, int degrees);
Count fixlight(Map& map, const Area& region);  // counts the air
Count clear_objects(Engine& engine, const Area& region);

}  // namespace hollowdeep::terramold
