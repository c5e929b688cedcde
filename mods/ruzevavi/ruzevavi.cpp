/*
 * Sets up the admin tools one after another and then logs that they are loaded; their state lives
 * in the registered callbacks.
 */
#include "mods/ruzevavi/ruzevavi.h"

#include "mods/ruzevavi/tools.h"

namespace hollowdeep::ruzevavi {

AdminTools::AdminTools(Engine& engine, Default& default_) {
  register_player_list(engine);
  register_spawn_commands(default_);
  register_future_bans(engine);
  register_starter_chest(engine);
  register_unknown_node_cleanup(engine);
  register_admin_commands(default_);
  engine.log.print("[OK] Admin doughnuts loaded");
}

}  // namespace hollowdeep::ruzevavi
