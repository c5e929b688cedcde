/*
 * Makes table keys for players and mobs: a mob whose id is 7 becomes "rodi_7", and other objects
 * get none.
 */
#include "mods/default/player/wearer.h"

#include "engine/objects/player.h"

namespace hollowdeep {

std::optional<std::string> wearer_key(const Object& object) {
  if (object.is_player()) return static_cast<const Player&>(object).name();
  if (const auto* mob = dynamic_cast<const Wearer*>(&object)) return cat("rodi_", mob->mob_id());
  return {};
}

}  // namespace hollowdeep
