/*
 * Steps a body of water that holds no sponge, with and without the sponge rule, so that the ratio
 * of the two times is the price of a rule that finds nothing to do.
 */
#include "bench/goal.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

// Three seconds are a whole round of the rules that do visit water.
void step_ocean(benchmark::State& state, NameSet without) {
  TestWorld world({.without = std::move(without)});
  // Both corners count: 64 x 16 x 64, or 65,536 nodes of water.
  const Area ocean{{-32, -16, -32}, {31, -1, 31}};
  world.fill(ocean, "default:liquid_water_source");
  world.keep_active(ocean);
  // Two such rounds pass untimed, to let the fresh water settle.
  world.step(6);

  for (auto _ : state) {
    world.step(3);
    world.events.clear();
  }
}

void ocean_with_sponge_rule(benchmark::State& state) { step_ocean(state, {}); }
void ocean_without_sponge_rule(benchmark::State& state) { step_ocean(state, {"sponge"}); }

BENCHMARK(ocean_with_sponge_rule);
BENCHMARK(ocean_without_sponge_rule);
const Goal kSpongeRule{"The sponge rule in water without a sponge", "ocean_with_sponge_rule",
                       at_most(1.1, "ocean_without_sponge_rule")};

}  // namespace
}  // namespace hollowdeep
