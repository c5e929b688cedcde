#pragma once

#include "mods/ampforge/ampforge.h"
#include "mods/ampforge/framework/records.h"

// Energy travels as packets. Nothing about the network is kept: each packet walks it, node by node, as it is sent.
// A packet that is too large blows up the consumer that it reaches, with its neighbours, and counts as delivered.
namespace hollowdeep::ampforge {

// The order in which neighbours are tried.
inline constexpr Directions adjlist{{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}};

// How much was delivered. Nothing when the neighbour took no part: it is a full consumer, or no part of a network.
// A cable always takes part, even when it leads nowhere.
std::optional<int> send_packet(Ampforge& a, NodePos from, NodePos direction, int amount);

// Sends into the first neighbour that takes part. Returns how much was delivered.
int send_packet_alldirs(Ampforge& a, NodePos from, int amount);

}  // namespace hollowdeep::ampforge
