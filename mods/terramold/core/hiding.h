#pragma once

#include "mods/terramold/core/region.h"

// A hidden node is swapped for an invisible placeholder, and its name is kept in the meta of its place.
namespace hollowdeep::terramold {

void register_placeholder(Engine& engine);

Count hide(Map& map, const Area& region);  // all but air; counts the whole region
Count suppress(Map& map, const Area& region, ContentId node);
Count highlight(Map& map, const Area& region, ContentId node);  // hides the rest, and counts what stays
Count restore(Map& map, const Area& region);

}  // namespace hollowdeep::terramold
