/*
 * Times steps of a world full of furnace and chest pairs, at two sizes, to see both the cost and
 * how it grows. The checks after the loop make the run fail if the first furnace has gone out or a
 * chest has no lid entity, as the figure would then be for less work.
 */
#include "bench/goal.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

void furnaces_and_chests_step(benchmark::State& state) {
  constexpr int kInRow = 40;
  TestWorld world;
  world.keep_active({{0, 0, 0}, {kInRow * 2, 0, int(state.range(0)) / kInRow}});
  for (int i = 0; i < state.range(0); ++i) {
    // Forty pairs to a row: pair 45 has its furnace at x = 10, z = 1 and its chest at x = 11.
    const NodePos furnace{i % kInRow * 2, 0, i / kInRow}, chest = furnace + NodePos{1, 0, 0};
    world.set(furnace, "default:furnace");
    world.inventory(furnace).add("fuel", "default:coal 99");
    world.inventory(furnace).add("src", "default:iron_lump 99");
    world.set(chest, "default:chest");
    world.map().start_timer(chest, 1);
  }
  // Untimed, so that lighting the furnaces and bringing out the lids stay out of the figure.
  world.step(20);

  for (auto _ : state) world.step();
  if (world.node({}) != "default:furnace_active") state.SkipWithError("the furnaces went out");
  if (std::ssize(world.entities("default:3dchest")) != state.range(0)) state.SkipWithError("lids are missing");
}
BENCHMARK(furnaces_and_chests_step)->Arg(250)->Arg(1000)->Iterations(500);
const Goal kGrowth{"1,000 burning furnaces and 1,000 chests against 250 of each", "furnaces_and_chests_step/1000",
                   at_most(5, "furnaces_and_chests_step/250")};
const Goal kStep{"A step with 1,000 burning furnaces and 1,000 chests", "furnaces_and_chests_step/1000", about_ms(2)};

}  // namespace
}  // namespace hollowdeep
