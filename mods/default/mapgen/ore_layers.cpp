/*
 * Registers the ores, and with them the pockets of liquid, sand, gravel and clay, as one ordered
 * table of OreDef rows. A row names the node to place and the host it replaces, followed by its
 * density, size and range of heights. register_map_generation calls it after clearing the engine's
 * own ores, and the rows reach the map generator in the order in which they are written.
 */
#include "engine/mapgen/mapgen.h"
#include "mods/default/mapgen/mapgen.h"

namespace hollowdeep {

// Ranges of the same ore may overlap, and then several rows apply at one height: at y 0 coal comes
// from the rows for -50 to 50, -1000 to 0 and 0 to 1200. Changing one of them therefore changes
// only part of the coal there. The iron bands, in contrast, join without overlap, as in -33 to -16
// and -15 to 2.
void register_ore_layers(Mapgen& mapgen) {
  // Just the deeper copper row sets this. The liquid rows spell out !kMirrored because the fields
  // go by position and the param2 comes after it.
  constexpr bool kMirrored = true;
  constexpr int kSpring = 128;  // the param2 of liquid in a pocket

  // The bands change where the depth ranges meet, so that each newly opened range brings other ores. The order matters:
  // the diamonds in coal need the coal first, and those in lava are meant for caves, not for the pockets below.
  // Ore, host, scarcity, count, size, heights.
  const OreDef layers[] = {
      {"default:stone_with_coal", "default:stone", 38 * 38 * 38, 30, 16, {1, 512}},
      {"default:stone_with_coal", "default:stone", 8 * 8 * 8, 5, 8, {-50, 50}},
      {"default:stone_with_coal", "default:stone", 24 * 24 * 24, 10, 10, {-1000, 0}},
      {"default:stone_with_coal", "default:stone", 20 * 20 * 20, 10, 8, {-2000, -1001}},
      {"default:stone_with_coal", "default:stone", 10 * 10 * 10, 10, 5, {-3000, -2001}},
      {"default:stone_with_coal", "default:stone", 5 * 8 * 5, 12, 4, {-4000, -3001}},
      {"default:stone_with_coal", "default:stone", 24 * 24 * 24, 24, 20, {0, 1200}},
      {"default:iron", "default:stone", 20 * 20 * 20, 3, 3, {-15, 2}},
      {"default:iron", "default:stone", 19 * 19 * 19, 5, 3, {-33, -16}},
      {"default:iron", "default:stone", 12 * 12 * 12, 10, 20, {-63, -34}},
      {"default:iron", "default:stone", 24 * 24 * 24, 27, 7, {-5005, -65}},
      {"default:stone_with_mese", "default:stone", 28 * 28 * 28, 26, 18, {-200, -65}},
      {"default:stone_with_mese", "default:stone", 18 * 18 * 18, 3, 15, {-300, -201}},
      {"default:stone_with_mese", "default:stone", 18 * 18 * 18, 4, 10, {-1000, -301}},
      {"default:stone_with_mese", "default:stone", 18 * 18 * 18, 6, 10, {-2000, -1001}},
      {"default:stone_with_mese", "default:stone", 11 * 11 * 11, 80, 20, {-16000, -8001}},
      {"default:mese", "default:stone", 36 * 36 * 36, 20, 15, {-33000, -8500}},
      {"default:gold", "default:stone", 35 * 35 * 35, 15, 20, {-60, -30}},
      {"default:gold", "default:stone", 15 * 15 * 15, 3, 2, {-255, -65}},
      {"default:gold", "default:stone", 13 * 13 * 13, 5, 3, {-5000, -256}},
      {"default:stone_with_diamond", "default:stone", 15 * 15 * 15, 2, 10, {-60, -48}},
      {"default:stone_with_diamond", "default:stone", 15 * 15 * 15, 4, 4, {-1000, -800}},
      {"default:stone_with_diamond", "default:stone_with_coal", 2 * 5 * 5, 1, 5, {-4000, -3001}},
      {"default:stone_with_diamond", "default:lava_source", 14 * 15 * 15, 1, 5, {-34000, 34000}},
      {"default:stone_with_diamond", "default:stone", 45 * 45 * 45, 6, 20, {-5000, -4001}},
      {"default:stone_with_copper", "default:stone", 12 * 12 * 12, 16, 20, {-630, -160}},
      {"default:stone_with_copper", "default:stone", 9 * 9 * 9, 5, 7, {-5000, -631}, kMirrored},
      {"default:liquid_water_source", "default:stone", 40 * 40 * 40, 8, 3, {100, 31000}, !kMirrored, kSpring},
      {"default:lava_source", "default:stone", 50 * 50 * 50, 5, 2, {10000, 31000}, !kMirrored, kSpring},
      {"default:sand", "default:gravel", 20 * 20 * 20, 75, 5, {500, 31000}},
      {"default:gravel", "default:stone", 20 * 20 * 20, 75, 5, {500, 31000}},
      {"default:liquid_water_source", "default:stone", 25 * 25 * 25, 8, 3, {-10000, -10}, !kMirrored, kSpring},
      {"default:lava_source", "default:stone", 35 * 35 * 35, 5, 2, {-31000, -300}, !kMirrored, kSpring},
      {"default:clay", "default:sand", 15 * 15 * 15, 64, 5, {-20, 0}},
  };
  // A row whose host is itself an ore belongs below the row that places that host: the coal of
  // -4000 to -3001 is the sixth row, and the diamonds set into it at the same heights follow
  // further down.
  for (const OreDef& layer : layers) mapgen.register_ore(layer);
}

}  // namespace hollowdeep
