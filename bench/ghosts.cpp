#include "bench/goal.h"
#include "mods/default/functions/ghostly_block.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

// A living player in a quarry. The steps include the saves of every 10 s.
void ghostly_blocks_step(benchmark::State& state) {
  TestWorld world;
  world.join("ann");
  for (const NodePos pos : Area{{-25, 0, -25}, {24, 3, 24}}) world.engine().objects.spawn(GhostlyBlock::kName, pos);
  world.step(1);
  for (auto _ : state) world.step();
  if (world.entities(GhostlyBlock::kName).size() != 10000) state.SkipWithError("the blocks did not stay");
}

BENCHMARK(ghostly_blocks_step)->Iterations(1000)->Unit(benchmark::kMillisecond);

const Goal kGhostlyBlocks{"A step with 10,000 ghostly blocks and no ghost near", "ghostly_blocks_step", about_ms(1)};

}  // namespace
}  // namespace hollowdeep
