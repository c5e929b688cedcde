/*
 * Swaps the engine's ores, decorations and biomes for the game's own, then finishes new chunks
 * with a second decoration, cats and the spawn platform.
 */
#include "mods/default/mapgen/mapgen.h"

#include "engine/map/voxel_buffer.h"
#include "engine/mapgen/mapgen.h"
#include "mods/default/mapgen/glimmerpaws.h"
#include "mods/default/mapgen/spawn_platform.h"

namespace hollowdeep {
namespace {

void record_biomes_by_name(Mapgen& mapgen) {
  mapgen.registered_biomes.clear();
  // The lambda holds a copy of the former function; calling mapgen.register_biome inside it would
  // recurse endlessly.
  mapgen.register_biome = [&mapgen, register_biome = mapgen.register_biome](const BiomeDef& biome) {
    mapgen.registered_biomes[biome.name] = biome;
    register_biome(biome);
  };
}

void decorate_again_at_sea_level(Engine& engine, const Area& chunk) {
  // Passes only chunks that hold both y -1 and y 0, such as -32 to 47.
  if (chunk.min.y >= 0 || chunk.max.y < 0) return;
  VoxelBuffer buffer(engine.map, chunk);
  engine.mapgen.decorate(buffer);
  buffer.write_to(engine.map);
}

}  // namespace

void register_map_generation(Engine& engine) {
  Mapgen& mapgen = engine.mapgen;
  mapgen.clear_ores();
  mapgen.clear_decorations();
  mapgen.clear_biomes();
  record_biomes_by_name(mapgen);

  register_biomes(mapgen);
  register_decorations(engine);
  register_ore_layers(mapgen);

  mapgen.on_generated([&engine](const Chunk& chunk) {
    decorate_again_at_sea_level(engine, chunk.area);
    generate_glimmerpaws(engine.map, chunk.seed, chunk.area);
    offer_spawn_platform(engine.map, chunk.area);
  });
}

}  // namespace hollowdeep
