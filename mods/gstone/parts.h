#pragma once

#include "mods/default/blocks/node_rows.h"
#include "mods/gstone/gstone.h"

namespace hollowdeep::gstone {

// What a part contributes to the block that it feeds.
inline constexpr int kWeak = 1, kStrong = 2;

inline constexpr GroupRating kAttached{"attached_node", 1};
inline constexpr GroupRating kHidden{"not_in_creative_inventory", 1};
inline constexpr GroupRating kJoinsWires{"connect_to_raillike", 1};

void register_wires(Gstone& gstone);
void register_torches(Gstone& gstone);
void register_lamps(Gstone& gstone);
void register_repeaters(Gstone& gstone);
void register_switches(Gstone& gstone);
void register_signal_ore(Gstone& gstone);
void register_pistons(Gstone& gstone, const Default& default_);
void register_pressure_plates(Gstone& gstone);

// A part that is not a full cube.
NodeDef part_from(const NodeRow& row, Drawtype drawtype, const NodeSounds& sounds = {});
// Makes the node a member that also reads its input as soon as a player has placed it.
void update_when_placed(NodeDef& def, const std::function<void(NodePos)>& on_update);

}  // namespace hollowdeep::gstone
