#include "bench/goal.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

void game_start_up(benchmark::State& state) {
  for (auto _ : state) Game game({.seed = 1}, [](const Event&) {});
}

// The players stand apart, so that each keeps land of their own active.
void idle_players_step(benchmark::State& state) {
  TestWorld world;
  for (int index = 0; index < state.range(0); ++index) world.join(cat("player", index)).go_to({index * 100.0, 0, 0});
  world.step(12);

  for (auto _ : state) {
    world.step();
    world.events.clear();
  }
}

BENCHMARK(game_start_up);
// A fixed number of steps, so that mobs have as long to appear in both.
BENCHMARK(idle_players_step)->Arg(10)->Arg(40)->Iterations(600);
const Goal kStartUp{"Start-up of the whole game", "game_start_up", about_ms(300)};
const Goal kIdlePlayers{"A step with 40 idle players", "idle_players_step/40", at_most(5, "idle_players_step/10")};

}  // namespace
}  // namespace hollowdeep
