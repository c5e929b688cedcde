#pragma once

#include "mods/enchantment/spells.h"

namespace hollowdeep::enchantment {

inline constexpr std::string_view kTableList = "itm";
inline constexpr int kOfferCount = 3;

struct Offer {
  Spell spell;
  std::optional<int> cost;  // in levels; unset in a blank row
  bool affordable = false;
};
using Offers = std::array<Offer, kOfferCount>;

// Rows count from 1.
inline std::string offer_field(int row) { return cat("ench", row); }

Form table_screen(const Offers& offers = {});

}  // namespace hollowdeep::enchantment
