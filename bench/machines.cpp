/*
 * Measures the machines and the power network under growing loads. Full sets of generator, cable
 * and macerator are timed by the server step, packets and a miner's pipes by direct calls, and
 * reactors by longer steps. Most benchmarks run at two sizes so that a goal can bound the growth,
 * and each checks its outcome, since a stopped machine or a lost packet would make a flattering
 * figure.
 */
#include "bench/goal.h"
#include "mods/ampforge/appliances/shaft.h"
#include "mods/ampforge/network/transport.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kCable = "ampforge:copper_cable1_000000";

// A fixed number of steps, so that every run holds as many saves and nothing runs out.
void powered_sets_step(benchmark::State& state) {
  constexpr int kSetsInRow = 25;
  TestWorld world;
  world.keep_active({{0, 0, 0}, {kSetsInRow * 4, 0, int(state.range(0)) / kSetsInRow * 2}});
  for (int set = 0; set < state.range(0); ++set) {
    // Set 30 has its generator at x = 5 * 4 = 20, z = 1 * 2 = 2, its cable at x = 21 and its
    // macerator at x = 22.
    const NodePos generator{set % kSetsInRow * 4, 0, set / kSetsInRow * 2}, machine = generator + NodePos{2, 0, 0};
    world.set(generator, "ampforge:generator");
    world.set(generator + NodePos{1, 0, 0}, kCable);
    world.set(machine, "ampforge:macerator");
    world.inventory(generator).add("fuel", "default:coal 99");
    world.inventory(machine).add("src", "default:iron_lump 99");
  }
  world.step(10);

  for (auto _ : state) world.step();
  // Looks at the macerator of set 0, which stands for the rest.
  if (world.node({2, 0, 0}) != "ampforge:macerator_active") state.SkipWithError("the machines stopped");
}

void packet_over_cables(benchmark::State& state) {
  // One past the last cable: for 500 cables, these fill x = 1 to 500 and the store is at 501.
  const NodePos store{int(state.range(0)) + 1, 0, 0};
  TestWorld world;
  world.map().load(Area{{}, store}.grown(1));
  world.fill({{1, 0, 0}, store}, kCable);
  // Must follow the fill, which lays a cable here as well.
  world.set(store, "ampforge:batbox");

  for (auto _ : state) {
    // Emptied each time, so that a store filled by earlier packets can't turn one away.
    world.meta(store).set_int("energy", 0);
    if (send_packet(world.unit<ampforge::Ampforge>(), {}, {1, 0, 0}, 10) != 10) state.SkipWithError("packet lost");
  }
}

// The walk to the end of the shaft, and pulling it all back.
void miner_shaft(benchmark::State& state) {
  constexpr NodePos kMiner{};
  // The lowest pipe is the area's min, which the walk has to reach: 500 pipes run from y = -500 up
  // to -1.
  const Area pipes{kMiner.below(int(state.range(0))), kMiner.below()};
  TestWorld world;
  world.map().load(pipes.grown(1));
  world.set(kMiner, "ampforge:miner");
  // Keeps dropped items out of the world, where they would gather from one iteration to the next.
  world.engine().actions.spawn_item = [](Vec3, const ItemStack&) { return nullptr; };
  ampforge::Shaft shaft(world.unit<ampforge::Ampforge>(), kMiner);

  for (auto _ : state) {
    state.PauseTiming();
    // pull_pipes() takes the shaft away, so it is laid again off the clock.
    world.fill(pipes, ampforge::kMiningPipe);
    state.ResumeTiming();
    if (shaft.current_pos() != pipes.min) state.SkipWithError("the walk stopped short");
    shaft.pull_pipes();
  }
}

// The grids are loaded and stored once in a cycle, so a design adds only its arithmetic to that of an empty reactor.
void reactors_second(benchmark::State& state) {
  constexpr Area kReactors{{0, 0, 0}, {9, 0, 9}};
  TestWorld world;
  world.keep_active(kReactors);
  for (const NodePos pos : kReactors) {
    world.set(pos, "ampforge:nuclear_reactor");
    world.inventory(pos).add("nuclear_fuel", "ampforge:uranium_lump 99");
    // With 35 parts, slot 18 holds the chamber, slots 25 and 32 the wiring, and the other 32 are
    // fans. With 0 the reactors have their fuel alone and serve as the baseline.
    for (int slot = 1; slot <= state.range(0); ++slot) {
      const char* part = slot == 18                   ? "nuclear_reaction_chamber"
                         : slot % 7 == 4 && slot > 18 ? "reactor_wiring"
                                                      : "reactor_fan";
      world.inventory(pos).set("nuclear", slot, cat("ampforge:", part));
    }
  }

  for (auto _ : state) world.step(1);
  if (world.node({}) != "ampforge:nuclear_reactor") state.SkipWithError("a reactor blew up");
}

BENCHMARK(powered_sets_step)->Arg(250)->Arg(1000)->Iterations(600);
BENCHMARK(packet_over_cables)->Arg(500)->Arg(2000);
BENCHMARK(miner_shaft)->Arg(500)->Arg(2000);
BENCHMARK(reactors_second)->Arg(0)->Arg(35)->Iterations(30);
const Goal kSetsStep{"A step with 1,000 powered machines", "powered_sets_step/1000", about_ms(3)};
const Goal kSetsGrowth{"1,000 powered machines against 250", "powered_sets_step/1000",
                       at_most(5, "powered_sets_step/250")};
const Goal kPacket{"A packet over 2,000 cables", "packet_over_cables/2000", at_most(5, "packet_over_cables/500")};
const Goal kShaft{"A miner's shaft of 2,000 pipes", "miner_shaft/2000", at_most(5, "miner_shaft/500")};
const Goal kReactor{"Full reactors against empty ones", "reactors_second/35", at_most(3, "reactors_second/0")};

}  // namespace
}  // namespace hollowdeep
