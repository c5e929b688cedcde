#pragma once

#include "mods/ampforge/ampforge.h"

namespace hollowdeep::ampforge {

inline constexpr std::string_view kUraniumLump = "ampforge:uranium_lump";

// The trunks, leaves and sapling, the resin that gathers in them, and the treetaps.
void register_rubber_trees(Ampforge& a);

// Uranium, alunra and ignis, and what every ore is worth to the scanners and the miner.
void register_ores(Ampforge& a);

// Dusts, ingots, circuits, casings and the like: what machines are made from.
void register_materials(Engine& engine);

void register_crafting_recipes(Recipes& recipes);

}  // namespace hollowdeep::ampforge
