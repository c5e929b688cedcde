/*
 * Times steps with many mobs at night: a large herd of mixed kinds, at two sizes, and a siege of a
 * player they can't reach. The herd is judged by its mean step. The siege reports its worst step
 * through manual time, since one long stall would vanish in a mean.
 */
#include <chrono>

#include "bench/goal.h"
#include "tests/mods/rodi/mob_world.h"

namespace hollowdeep::rodi {
namespace {

// Four nodes apart however many there are, and well away from the player.
void mobs_step(benchmark::State& state) {
  constexpr std::string_view kKinds[] = {"sheep", "cow", "pig", "zombie", "skeleton"};
  // The smallest square that holds them all: 16 to a side for 250, 32 for 1000.
  const int count = int(state.range(0)), side = int(std::ceil(std::sqrt(count)));
  MobWorld world;
  world.nightfall();
  world.keep_active({{60, -2, -40}, {140 + 4 * side, 4, 40 + 4 * side}});
  for (int index = 0; index < count; ++index)
    world.spawn(kKinds[index % std::size(kKinds)], 100 + index % side * 4, index / side * 4);
  world.step(5);

  for (auto _ : state) {
    world.step();
    world.events.clear();
  }
}

// The player is shut in a hut. Each iteration reports the worst step of half a minute.
void siege_worst_step(benchmark::State& state) {
  for (auto _ : state) {
    MobWorld world;
    world.nightfall();
    world.fill({{-3, 0, -3}, {3, 3, 3}}, "default:stone");
    // Hollows out the solid block, leaving walls and a roof one node thick, so it must come
    // second.
    world.fill({{-2, 0, -2}, {2, 2, 2}}, "air");
    for (int index = 0; index < 50; ++index) {
      // Zombies on a ring of radius 10 and skeletons on one of 7, taking turns every 7.2 degrees,
      // 25 of each.
      const double angle = index * 2 * kPi / 50, radius = index % 2 ? 7 : 10;
      world.spawn(index % 2 ? "skeleton" : "zombie", radius * std::cos(angle), radius * std::sin(angle));
    }

    std::chrono::duration<double> worst{};
    for (int step = 0; step < 300; ++step) {
      const auto start = std::chrono::steady_clock::now();
      world.step();
      // The clock's difference has another duration type than worst, so std::max needs to be told
      // which to use.
      worst = std::max<decltype(worst)>(worst, std::chrono::steady_clock::now() - start);
    }
    // Manual time is in seconds, which is what a default duration of double counts.
    state.SetIterationTime(worst.count());
  }
}

BENCHMARK(mobs_step)->Arg(250)->Arg(1000)->Iterations(600);
BENCHMARK(siege_worst_step)->UseManualTime()->Iterations(3);
const Goal kScaling{"A step with 1,000 mobs, against 250", "mobs_step/1000", at_most(5, "mobs_step/250")};
const Goal kStep{"A step with 1,000 mobs", "mobs_step/1000", about_ms(5)};
const Goal kSiege{"The worst step of 50 mobs that cannot reach a player", "siege_worst_step", about_ms(50)};

}  // namespace
}  // namespace hollowdeep::rodi
