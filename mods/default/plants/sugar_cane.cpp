/*
 * Defines sugar cane and plants it on sandy shores while the map is generated. For each new chunk
 * that crosses shore height, plant_on_shores goes through squares of 8 by 8 nodes, lets a noise
 * set the number of tries in each, and puts cane on the sand it hits that has water next to it.
 */
#include "engine/base/noise.h"
#include "engine/mapgen/mapgen.h"
#include "engine/server/engine.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/plants/plants.h"

namespace hollowdeep {
namespace {

// clang-format off
constexpr NodeRow kSugarCane{
    "default:sugar_cane", "Papyrus", {"textures_planks_jungle_large.png"}, diggy(3000), 0, {{"flammable", 2}}};

// In 16ths.
constexpr Box kStalks[] = {
    {{-6, -8, 5}, {-4, 8, 7}},
    {{-2, -8, -2}, {0, 8, 0}},
    {{2, -8, 3}, {4, 8, 5}},
    {{-5, -8, -6}, {-3, 8, -4}},
    {{4, -8, -5}, {6, 8, -3}},
};
// clang-format on

constexpr Noise::Shape kAbundance{.seed_offset = 354, .octaves = 3, .persistence = 0.7, .spread = 100};
constexpr int kSquare = 8;
constexpr int kShoreHeight = 1;

void plant_on_shores(Engine& engine, const Chunk& chunk, const NodeSet& water) {
  const Area& area = chunk.area;
  // Height 1 must lie inside the chunk with at least one node over it, since the cane goes to
  // height 2.
  if (area.min.y >= kShoreHeight || area.max.y <= kShoreHeight) return;

  const Noise abundance(engine.map_seed(), kAbundance);
  const ContentId sand = engine.items.id("default:sand");
  for (int x = area.min.x; x <= area.max.x; x += kSquare) {
    for (int z = area.min.z; z <= area.max.z; z += kSquare) {
      // Noise 0.5 gives 2 and so three tries, 0 to 2; 0.4 gives -2 and none. Rounding down matters
      // just below zero: -0.65 becomes -1, no tries, where a bare cast would give 0 and one try.
      const int amount = int(std::floor(45 * abundance.at(x, z) - 20));
      Random random(chunk.seed + 1);  // every square draws the same offsets
      for (int tried = 0; tried <= amount; ++tried) {
        // The braces fix the order of the draws, x before z, so the same seed leads to the same
        // places.
        const NodePos ground{x + random.between(0, kSquare), kShoreHeight, z + random.between(0, kSquare)};
        if (engine.map.get(ground).id == sand && engine.map.find_near(ground, 1, water))
          engine.map.set(ground.above(), kSugarCane.id);
      }
    }
  }
}

}  // namespace

void register_sugar_cane(Engine& engine) {
  NodeDef def = plant_from(kSugarCane, node_sound_leaves_defaults(), Drawtype::nodebox);
  def.inventory_image.clear();
  def.node_box = boxes_in(16, kStalks);
  def.selection_box = standing_box(0.6, 1);
  register_node(engine, def);

  engine.mapgen.on_generated([&engine, water = engine.items.nodes({"group:water"})](const Chunk& chunk) {
    plant_on_shores(engine, chunk, water);
  });
}

}  // namespace hollowdeep
