#pragma once

#include "mods/default/default.h"

// Nodes with a job of their own. But for the beacon no recipe makes them: they are for those who build dungeons.
namespace hollowdeep {

inline constexpr int kBlastProof = 999999;

void register_teleport_pad(Default& d);
void register_beacons(Default& d);
void register_spawner(Default& d);
void register_event_nodes(Default& d);
void register_wikki(Default& d);

void register_special_nodes(Default& d);  // all of the above, and the start dungeon's walls and floor

// Shows a player who has joined the waypoints of their beacons again, and forgets those that no longer shine.
void restore_waypoints(Default& d, Player& player);

}  // namespace hollowdeep
