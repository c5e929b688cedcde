#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// What a player stands over while in the air, as the hunger unit keeps `jumped`.
bool is_open_air(const NodeDef& def);

// Gathers the height that a player in the air has lost, and charges for it once, where the fall ends: in the step after
// the one that brings her over ground or, with air under her middle, once her feet rest on what holds her up (the edge
// of a block, a slab, the rim of a pit), by the height that she had fallen when it came less than a node below them.
// An edge that she only passes ends nothing. It goes by `jumped` and `oldpos` as the previous step left them.
void apply_fall_damage(Default& d, Player& player);

// Charges at once, where the player is, for a fall that has landed and would be charged in the next step. A fall still
// in the air, or none, costs nothing, and so does any fall to a dead player.
void charge_landed_fall(Default& d, Player& player);

// Ends the fall in progress, as a death does, or a move to where the ground may lie far below: the body may fall on,
// but nothing of that is measured until it is down.
void end_fall(Default& d, const Player& player);

}  // namespace hollowdeep
