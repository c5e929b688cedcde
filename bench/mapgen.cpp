/*
 * Times the making of new land at several depths, and watches the memory of a long walk over it.
 * Chunk times are judged against a plain fill of as many 32-bit cells. long_walk is a single
 * iteration that makes its own loop, and its result is the counter, not the time.
 */
#include "engine/mapgen/mapgen.h"

#include <malloc.h>

#include "bench/goal.h"
#include "bench/memory.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

void fill_of_a_chunk(benchmark::State& state) {
  std::vector<std::uint32_t> cells(kChunkSize * kChunkSize * kChunkSize);
  std::uint32_t value = 0;
  for (auto _ : state) {
    std::fill(cells.begin(), cells.end(), ++value);
    benchmark::DoNotOptimize(cells.data());
    benchmark::ClobberMemory();
  }
}

// A row of chunks at the given depth, which at the surface crosses many biomes.
void new_chunk(benchmark::State& state) {
  TestWorld world({.flat = false});
  NodePos pos{0, -int(state.range(0)), 0};
  // pos moves on before each load, so every iteration asks for land that hasn't been generated
  // yet.
  for (auto _ : state) world.map().load(pos += {kChunkSize, 0, 0});
}

void long_walk(benchmark::State& state) {
  constexpr int kLength = 2000, kNodesPerSecond = 4;
  malloc_trim(0);  // what earlier benchmarks freed must not count
  TestWorld world({.settings = {{"enable_damage", "false"}}, .on_disk = true, .flat = false});
  auto walker = world.join("walker");
  double peak = 0;
  for (auto _ : state) {
    for (int x = 0; x <= kLength; x += kNodesPerSecond) {
      NodePos feet{x, 3, 0};
      // The walk enters new land as it goes, so each node is loaded before it is examined, here
      // and at every step of the climb.
      world.map().load(feet);
      while (world.map().def(feet).walkable) world.map().load(feet = feet.above());
      walker.go_to(feet);
      world.step(1);
      peak = std::max(peak, resident_megabytes());
      // The peak so far, at x = 1000. Set beside the final one, it shows whether memory still
      // grows in the second half.
      if (x == kLength / 2) state.counters["halfway_MB"] = peak;
    }
  }
  state.counters["MB"] = peak;
}

BENCHMARK(fill_of_a_chunk);
BENCHMARK(new_chunk)->Arg(0)->Arg(140)->Arg(3500)->Arg(6000)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(long_walk)->Iterations(1)->Unit(benchmark::kMillisecond);

// One limit for all depths, so ores, shafts and the nether may cost no more than the surface.
constexpr Limit kChunkLimit = at_most(1500, "fill_of_a_chunk");
const Goal kSurface{"Generating a chunk with its hooks, at the surface", "new_chunk/0", kChunkLimit};
const Goal kShafts{"Generating a chunk with its hooks, among the mine shafts", "new_chunk/140", kChunkLimit};
const Goal kDeep{"Generating a chunk with its hooks, in the richest ores", "new_chunk/3500", kChunkLimit};
const Goal kNether{"Generating a chunk with its hooks, in the nether", "new_chunk/6000", kChunkLimit};
const Goal kWalk{"Memory while walking 2,000 nodes in a line", "long_walk:MB", about_mb(300)};

}  // namespace
}  // namespace hollowdeep
