#pragma once

#include "engine/map/map.h"
#include "engine/objects/player.h"
#include "mods/default/state/text.h"

// Whoever places a teleport pad, a spawner or a beacon is its curator. Nobody else may set it up or dig it.
namespace hollowdeep {

inline constexpr Text kApply{.en = "Apply", .ru = "Применить"};

inline void set_curator(Map& map, NodePos pos, const Player& player) { map.meta(pos).set("curator", player.name()); }

inline bool is_curator(const Map& map, NodePos pos, const Player& player) {
  return map.read_meta(pos).get("curator") == player.name();
}

}  // namespace hollowdeep
