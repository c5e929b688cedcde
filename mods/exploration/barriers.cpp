#include "engine/map/voxel_buffer.h"
#include "engine/mapgen/mapgen.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/exploration/depth_ranges.h"

namespace hollowdeep::exploration {
namespace {

constexpr NodeRow kBedrock{"exploration:bedrock", "Fake bedrock", {"blocks_bedrock.png"}, cracky(500000 + mythril_id)};
constexpr Heights kBands[] = {{-64, -60},     {-1004, -1000}, {-2004, -2000},
                              {-5004, -5000}, {-8004, -8000}, {-16004, -16000}};
constexpr double kDensity = 0.8;  // above a band's lowest layer, which is always full

// The chunk's blocks are not saved before its hooks have run, so a chunk is never stored without its layers, whenever
// the world stops. The draws follow from the chunk and the band, so the layer does not depend on what was made before.
void lay_barriers(Engine& engine, const Chunk& chunk) {
  const Node bedrock = engine.items.node(kBedrock.id);
  for (const Heights band : kBands) {
    const Area slab = chunk.area.clipped_to({{-kMapLimit, band.min, -kMapLimit}, {kMapLimit, band.max, kMapLimit}});
    if (slab.empty()) continue;
    VoxelBuffer buffer(engine.map, slab);
    Random random(mix_seed(chunk.seed, band.min));
    for (const NodePos pos : slab)
      if (random.chance(kDensity) || pos.y == band.min) buffer[pos] = bedrock;
    buffer.write_to(engine.map);
  }
}

}  // namespace

void register_barriers(Engine& engine) {
  NodeDef bedrock = node_from(kBedrock);
  bedrock.light_passes = bedrock.sunlight_propagates = true;
  register_node(engine, bedrock);

  engine.mapgen.on_generated([&engine](const Chunk& chunk) { lay_barriers(engine, chunk); });
}

}  // namespace hollowdeep::exploration
