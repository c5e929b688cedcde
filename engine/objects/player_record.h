#pragma once

#include "engine/objects/player.h"

namespace hollowdeep {

// What is kept of a player between visits.
std::string encode_player(const Player& player, Vec3 pos);
// Restores a player who is not in the world yet, and returns where they stood. Throws FormatError.
Vec3 decode_player(std::string_view record, Player& player);

}  // namespace hollowdeep
