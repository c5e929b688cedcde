#pragma once

#include "engine/objects/collider.h"
#include "engine/objects/entity.h"
#include "engine/objects/footing.h"

namespace hollowdeep {

// Where a rider who leaves a vehicle is put: the nearest place where her body fits, clear of nodes and of solid
// objects, the vehicle included, and where she stands unhurt (`Footing`). A vehicle may carry its rider where a
// walking body has no room (a cart along a tunnel one node high, a boat under a low bridge), so the search goes out
// from the room that the vehicle takes up through open room alone, half a node at a time: room where she could walk,
// and room that only the vehicle could carry her through along its heading, where the vehicle is not too wide to go;
// upward only where something under her would hold her up, so that nobody climbs a shaft.
// It reaches the tunnel's mouth, not the top of the hill above it, nor the far side of a wall, a shut door, a hole in
// the tunnel's side or a hole ahead too small for the vehicle. Her own position where she stands unhurt there, or where
// she fits there and no such place lies near; nothing where she fits nowhere near (see `set_down_in_vehicle`).
std::optional<Vec3> room_to_let_off(const Collider& collider, const Footing& footing, const Grid& solids,
                                    const Object& rider, const Object& vehicle);

// Where a rider who must leave with no room near is put: down in the room that her vehicle takes up, her body over
// its floor, on what holds it up, where nothing harms her if there is such a place, else nearest her seat; on her seat
// only where that floor does not hold her everywhere. On her seat in a tunnel one node high her head is in its roof,
// and a body in a node is lifted onto it: into whatever lies above the roof.
Vec3 set_down_in_vehicle(const Footing& footing, const Object& rider, const Object& vehicle);

}  // namespace hollowdeep
