/*
 * Declares the registration functions that AdminTools calls; those that work on the spawn point or
 * achievements take Default.
 */
#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ruzevavi {

void register_player_list(Engine& engine);
void register_spawn_commands(Default& default_);
void register_future_bans(Engine& engine);
void register_admin_commands(Default& default_);
void register_unknown_node_cleanup(Engine& engine);
void register_starter_chest(Engine& engine);

}  // namespace hollowdeep::ruzevavi
