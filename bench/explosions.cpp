/*
 * Times one TNT blast at a time beside a player, with the repairs between blasts kept off the
 * clock.
 */
#include "bench/goal.h"
#include "mods/tnt/tnt.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

void tnt_blast(benchmark::State& state) {
  TestWorld world({.settings = {{"enable_damage", "false"}}});
  auto ann = world.join("ann");
  for (auto _ : state) {
    state.PauseTiming();
    world.fill({{-4, -9, -9}, {14, -1, 9}}, "default:dirt");
    // Entities left by one blast would otherwise add to the work of the next.
    for (Entity* entity : world.engine().objects.entities()) entity->remove();
    ann.go_to({0, -0.5, 0});
    state.ResumeTiming();
    tnt::boom(world.default_(), {5, 0.6, 0}, &*ann, 4);
  }
}
BENCHMARK(tnt_blast);
const Goal kBlast{"One TNT blast beside a player", "tnt_blast", about_ms(10)};

}  // namespace
}  // namespace hollowdeep
