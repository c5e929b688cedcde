#include "bench/goal.h"
#include "mods/zutools/zutools.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

void resting_items(benchmark::State& state) {
  TestWorld world({.settings = {{"remove_items", "0"}}});
  world.join("ann").go_to({-8, -0.5, -8});
  for (int i = 0; i < state.range(0); ++i)
    world.engine().actions.spawn_item({i % 64 * 0.4, 0, i / 64 * 0.4}, "default:cobble");
  world.step(3);

  for (auto _ : state) world.step();
}
BENCHMARK(resting_items)->Arg(1000)->Arg(4000);
const Goal kRestingItems{"A step with 4,000 resting dropped items", "resting_items/4000",
                         at_most(5, "resting_items/1000")};

// A sea as deep as the generator makes them, filling the player's active blocks from side to side.
void ocean_step(benchmark::State& state) {
  TestWorld world({.settings = {{"enable_damage", "false"}}});
  world.fill({{-48, -30, -48}, {63, -1, 63}}, "default:liquid_water_source");
  world.join("ann");
  world.step(10);
  if (!world.map().timer({40, -30, 40})) state.SkipWithError("the drip timers are not running");

  for (auto _ : state) world.step();
}
// Whole periods of the liquid rule.
BENCHMARK(ocean_step)->Iterations(300);
const Goal kOcean{"A step with a player in an ocean", "ocean_step", about_ms(5)};

// Dry biomes are filled with hot air, which the liquid rule visits too.
void hot_air_step(benchmark::State& state) {
  TestWorld world;
  world.fill({{-48, 0, -48}, {63, 29, 63}}, "default:hot_air");
  world.join("ann");

  for (auto _ : state) world.step();
}
BENCHMARK(hot_air_step)->Iterations(300);
const Goal kHotAir{"A step with a player in a dry biome", "hot_air_step", about_ms(5)};

void rate_tools(benchmark::State& state) {
  TestWorld world;
  Items& items = world.engine().items;
  for (int i = 0; items.all_nodes().size() < 2500; ++i) {
    NodeDef def;
    def.groups = {{i % 3 ? "cracky" : "choppy", 1000 * (i % 40) + wood_id}};
    items.register_node(cat("bench:node_", i), std::move(def));
  }

  for (auto _ : state) zutools::Zutools(world.engine(), world.default_());
}
BENCHMARK(rate_tools);
const Goal kRating{"Rating the tool set against 2,500 nodes", "rate_tools", about_ms(5)};

}  // namespace
}  // namespace hollowdeep
