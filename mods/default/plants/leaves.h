#pragma once

#include "engine/content/node_def.h"
#include "mods/default/crafting/item_rows.h"

namespace hollowdeep {

inline constexpr Drawtype leaftype = Drawtype::allfaces_optional;

struct LeavesRow {
  struct ChanceDrop {
    std::string_view name;
    int chance;  // in percent
  };

  std::string_view id, description, tile;
  ShortList<ChanceDrop, 4> chance_drops{};  // tried in order, until one hits
  // Ids, parts of ids and group names. Without any, mushrooms can be cut with anything and other leaves with nothing.
  ShortList<std::string_view, 4> cutting_tools{};
  GroupList groups{{"cutty", 2000}, {"leafdecay", 3}, {"flammable", 2}, {"leaves", 1}};
  int light_source = 0;
};

// Leaves give a chance drop, or else themselves if the tool cuts them. Those that a player placed have no chance drops.
// The row is kept, so its texts must be literals.
void register_leaves(Engine& engine, const LeavesRow& row);

}  // namespace hollowdeep
