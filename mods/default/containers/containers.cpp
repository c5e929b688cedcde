/*
 * Registers furnaces and chests, then the lids, whose setup looks up the chest nodes by name.
 */
#include "mods/default/containers/containers.h"

#include "mods/default/containers/chest_lid.h"

namespace hollowdeep {

void register_containers(Default& d) {
  register_furnaces(d);
  register_plain_chests(d);
  register_owned_chests(d);
  register_wormhole_chest(d);
  register_lids(d);
}

}  // namespace hollowdeep
