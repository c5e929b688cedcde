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
constexpr double kDelay = 10;

class BarrierJobs {
 public:
  explicit BarrierJobs(Engine& engine) : engine_(engine) {}

  void plan(const Chunk& chunk) {
    for (const Heights band : kBands) {
      const Area slab = chunk.area.clipped_to({{-kMapLimit, band.min, -kMapLimit}, {kMapLimit, band.max, kMapLimit}});
      if (slab.empty()) continue;
      pending_.push_back({slab, band.min, mix_seed(chunk.seed, band.min)});
      engine_.after(kDelay, [this] { run_oldest(); });
    }
  }

  void finish() {
    while (!pending_.empty()) run_oldest();
  }

 private:
  struct Job {
    Area slab;
    int floor;
    std::uint64_t seed;  // of the chunk and the band, so that the layer does not depend on what was made before
  };

  void run_oldest() {
    if (pending_.empty()) return;
    const Job job = pending_.front();
    pending_.pop_front();

    const Node bedrock = engine_.items.node(kBedrock.id);
    VoxelBuffer buffer(engine_.map, job.slab);
    Random random(job.seed);
    for (const NodePos pos : job.slab)
      if (random.chance(kDensity) || pos.y == job.floor) buffer[pos] = bedrock;
    buffer.write_to(engine_.map);
  }

  Engine& engine_;
  std::deque<Job> pending_;
};

}  // namespace

void register_barriers(Engine& engine) {
  NodeDef bedrock = node_from(kBedrock);
  bedrock.light_passes = bedrock.sunlight_propagates = true;
  register_node(engine, bedrock);

  const auto jobs = std::make_shared<BarrierJobs>(engine);
  engine.mapgen.on_generated([jobs](const Chunk& chunk) { jobs->plan(chunk); });
  engine.hooks.shutdown.add([jobs] { jobs->finish(); });
}

}  // namespace hollowdeep::exploration
