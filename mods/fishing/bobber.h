#pragma once

#include "mods/fishing/fishing.h"

namespace hollowdeep::fishing {

struct Bait {
  std::string_view item, bobber, texture;
  std::span<const std::string_view> catches;  // all equally likely
};

const Bait* find_bait(std::string_view item);

// A bobber dips with a splash when a fish bites. Punched or right-clicked then by the one who cast it, it gives the
// fish; at any other time, the bait. Whatever the bait, the line is the caster's alone.
void register_bobbers(Fishing& fishing);

// A pole has one line, so the caster's last bobber is reeled in.
void cast_bobber(Fishing& fishing, Player& caster, const Bait& bait, NodePos water);

}  // namespace hollowdeep::fishing
