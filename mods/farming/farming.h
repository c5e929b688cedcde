#pragma once

#include "mods/default/crafting/item_rows.h"
#include "mods/default/default.h"

namespace hollowdeep::farming {

// Tilled soil, the crops and what is made of them. A crop grows from "farming:wheat_plant_1" upward, and is ripe as
// "farming:wheat_plant".
class Farming {
 public:
  Farming(Engine& engine, Default& default_);
};

// The hoes. Like every tool they are rated against the nodes that exist by then, so they load with the tool set.
class Hoes {
 public:
  Hoes(Engine& engine, Default& default_);
};

// Tills the node that is pointed at, if it is of group `soil` 1 and has air above it and the user may change it.
bool create_soil(Engine& engine, Player& user, const Pointed& pointed);

// A sapling that grows on one of the soils (ids and "group:" patterns) into a structure file of the base unit
// ("rubber_tree.gxs"): in time, or at once with fertilizer.
void register_sapling(Engine& engine, const ItemRow& sapling, std::vector<std::string> soils,
                      std::string_view structure);

}  // namespace hollowdeep::farming
