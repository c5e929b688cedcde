#pragma once

#include "mods/rodi/rodi.h"

// What the unit registers as it loads.
namespace hollowdeep::rodi {

void register_light_nodes(Items& items);
void register_projectiles(Rodi& rodi);
void register_farm_animals(Rodi& rodi);
void register_monsters(Rodi& rodi);
void register_elementals(Rodi& rodi);
void register_eggs(Rodi& rodi);  // for the kinds that exist by then
void register_commands(Rodi& rodi);

}  // namespace hollowdeep::rodi
