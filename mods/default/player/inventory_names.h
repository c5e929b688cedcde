#pragma once

#include <string>

#include "mods/default/state/per_player.h"

// The detached inventories that units keep for each player. Each name is a word of the unit's own, a colon and the
// player's name. No player's name holds a colon, so no two players' inventories share a name, whatever they are called.
namespace hollowdeep {

std::string ghost_store_name(PlayerName player);        // ghosts:NAME
std::string sorting_inventory_name(PlayerName player);  // sort:NAME
std::string summon_inventory_name(PlayerName player);   // wikki:NAME, Wikki's slots
std::string starter_supply_name(PlayerName player);     // ruzevavi:NAME

}  // namespace hollowdeep
