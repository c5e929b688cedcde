#pragma once

#include "mods/fishing/fishing.h"

namespace hollowdeep::fishing {

struct Bait {
  std::string_view item, bobber, texture;
  std::span<const std::string_view> catches;  // all equally likely
  bool owned;                                 // only the caster may reel it in
};

const Bait* find_bait(std::string_view item);

// A bobber dips with a splash when a fish bites. Punched or right-clicked then, it gives the fish; at any other time,
// the bait.
void register_bobbers(Fishing& fishing);

// A pole has one line, so the caster's last bobber is reeled in.
void cast_bobber(Fishing& fishing, Player& caster, const Bait& bait, NodePos water);

}  // namespace hollowdeep::fishing
