#pragma once

#include "mods/default/default.h"

// The furnaces and the five chests.
namespace hollowdeep {

void register_furnaces(Default& d);
void register_plain_chests(Default& d);  // wooden and dungeon
void register_owned_chests(Default& d);  // locked and shared
void register_wormhole_chest(Default& d);

void register_containers(Default& d);  // all of the above, and the chests' lids

}  // namespace hollowdeep
