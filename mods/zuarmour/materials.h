#pragma once

#include <span>
#include <string_view>

#include "engine/base/short_list.h"
#include "mods/default/default.h"

namespace hollowdeep::zuarmour {

// What four pieces of one material do for their wearer, in Default::buffs.
struct SetEffect {
  ShortList<PlayerFlags Buffs::*, 2> flags{};
  int lavaward = 0;
  bool shows_lavaward = false;
  std::optional<double> speed{};
  std::optional<int> fda{};
};

// Every material makes all four pieces: "zuarmour:helmet_" and its name in lower case, and so on.
struct Material {
  std::string_view name;
  std::string_view ing;  // "" for a set that cannot be crafted
  int fleshy, blast;     // of the whole set
  int use;               // how often a piece can be worn down
  int enchantability;
  SetEffect effect{};
};

// In `ItemDef::extras`. Only an item that has one counts as armour, whatever else may sit in the armour lists.
struct Piece {
  const Material* material;
  std::string skin_image;  // its layer on the wearer's model
};

std::span<const Material> materials();
const Piece* find_piece(const Items& items, const ItemStack& stack);

// With their recipes.
void register_pieces(Engine& engine);

}  // namespace hollowdeep::zuarmour
