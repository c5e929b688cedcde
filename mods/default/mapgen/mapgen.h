#pragma once

#include "engine/server/engine.h"

namespace hollowdeep {

// Empties the engine's registries of ores, decorations and biomes, fills them with the game's own and adds the first
// chunk hook. Other ores and decorations must be registered after this.
void register_map_generation(Engine& engine);
// Its chunk hook comes after the base unit's others.
void register_mine_shafts(Engine& engine);

void register_biomes(Mapgen& mapgen);
void register_decorations(Engine& engine);
void register_ore_layers(Mapgen& mapgen);

}  // namespace hollowdeep
