/*
 * Places rare rainbow-tailed cats in new chunks, drawing from the chunk's seed so that the same
 * chunk gets the same cat.
 */
#include "mods/default/mapgen/glimmerpaws.h"

#include "engine/mapgen/draws.h"
#include "mods/default/functions/positions.h"

namespace hollowdeep {

void make_glimmerpaw(Map& map, NodePos pos, int facing, int length) {
  map.set(pos, "default:glimmerpaw", facing);
  for (int i = 1; i <= length; ++i)
    map.set(pos + get_facedir_dir(facing).times(i), "default:glimmerpaw_rainbow", facing);
}

void generate_glimmerpaws(Map& map, std::uint64_t seed, const Area& chunk) {
  // Skips a chunk that even touches heights -5000 to 31000; one that ends at -5001 goes on.
  if (chunk.min.y <= 31000 && chunk.max.y >= -5000) return;

  Random random(seed + 26153434);
  random.between(0, 5);  // unused, but without it every seed would have its cats elsewhere
  if (!random.one_in(200)) return;
  const NodePos head = node_in(chunk, random);
  const int facing = random.between(0, 3);
  make_glimmerpaw(map, head, facing, random.between(2, 10));
}

}  // namespace hollowdeep
