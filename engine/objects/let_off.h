#pragma once

#include "engine/objects/collider.h"

namespace hollowdeep {

// Where a rider who leaves a vehicle is put: the nearest place where its body fits, clear of nodes and of solid
// objects, the vehicle included. A vehicle may carry its rider where a walking body has no room (a cart along a
// tunnel one node high, a boat under a low bridge), so the search goes out from the room that the vehicle takes up,
// `carrier`, through open room alone, half a node at a time: it reaches the tunnel's mouth, not the top of the hill
// above it, nor the far side of a wall or a shut door. Only where that room holds no such place, or too much room to
// search, is it put on the first place above its seat where it fits. Nothing when it already fits where it is, or when
// no such place lies near.
std::optional<Vec3> room_to_let_off(const Collider& collider, const Grid& solids, const Object& rider,
                                    const Box& carrier);

}  // namespace hollowdeep
