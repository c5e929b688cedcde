/*
 * Times the build of the recipedex index, and a step of a world with ten players who do nothing,
 * once with everything loaded and once with some names left out, so that the ratio of the two
 * steps shows what those cost.
 */
#include "bench/goal.h"
#include "mods/recipedex/craft_index.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

void guide_index(benchmark::State& state) {
  TestWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(recipedex::load_all(world.engine()));
}
BENCHMARK(guide_index);
const Goal kGuideIndex{"Building the crafting guide's index", "guide_index", about_ms(100)};

void idle_step(benchmark::State& state, NameSet without) {
  TestWorld world({.without = std::move(without)});
  for (int i = 0; i < 10; ++i) world.join(cat("player", i));
  for (auto _ : state) {
    world.step();
    // Emptied every round, so that recorded events do not pile up with the number of iterations.
    world.events.clear();
  }
}
BENCHMARK_CAPTURE(idle_step, with_services, {});
BENCHMARK_CAPTURE(idle_step, without_services,
                  {"ruzevavi", "sethome", "game_rules", "gravix_kill_mod", "ambience_by_morrow"});
const Goal kIdle{"An idle step with the player services", "idle_step/with_services",
                 at_most(1.5, "idle_step/without_services")};

}  // namespace
}  // namespace hollowdeep
