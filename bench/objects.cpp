/*
 * Measures the entity system and the path finder on a bare server. Crowd spawns a square of one
 * kind of entity and lets it settle, and the benchmarks then query, step or save it. Stepping is
 * timed on the objects alone, without the rest of the server step. The path searches use no
 * entities: they look for a goal behind walls, so each must fail.
 */
#include "bench/goal.h"
#include "engine/map/path_finder.h"
#include "tests/engine/server/bare_server.h"

namespace hollowdeep {
namespace {

constexpr Millis kStep = 100;

struct Pebble : Entity {
  Pebble() {
    set_body({.box = {{-0.2, -0.2, -0.2}, {0.2, 0.2, 0.2}}, .physical = true, .collides_with_objects = false});
    set_acceleration({0, -10, 0});
  }
};

// Turns a little in every step, and so walks in circles among its neighbours.
struct Walker : Entity {
  Walker() {
    set_body({.box = {{-0.4, 0, -0.4}, {0.4, 1.8, 0.4}}, .physical = true, .step_height = 0.6});
    set_acceleration({0, -10, 0});
  }
  // Starting from the id gives neighbours different headings, so they run into one another instead
  // of moving in formation.
  void on_activate(std::string_view, double) override { set_yaw(id().value); }
  void on_step(double seconds) override {
    set_yaw(yaw() + seconds);
    // The vertical speed is kept so that gravity goes on acting. At 2 nodes a second and a turn of
    // 1 radian a second, an unhindered circle has a radius of 2.
    set_velocity({-2 * std::sin(yaw()), velocity().y, 2 * std::cos(yaw())});
  }
};

// A square of entities around the origin, which have had time to land.
template <class Kind>
struct Crowd : BareServer {
  Crowd(std::int64_t count, double spacing, bool stepping = true) {
    engine.objects.register_entity<Kind>("t:one");
    const int side = int(std::ceil(std::sqrt(count)));
    // Half the width of the square plus a margin of 8: 1000 walkers 2 apart stand 32 to a side,
    // which gives 32 * 2 / 2 + 8 = 40.
    const int edge = int(side * spacing / 2) + 8;
    server.keep_active({{-edge, -1, -edge}, {edge, 2, edge}});
    for (int i = 0; i < count; ++i) {
      const Vec3 place{double(i % side - side / 2), 0, double(i / side - side / 2)};
      // With stepping off, the entities stay in the world but are idle.
      engine.objects.spawn("t:one", place * spacing)->set_stepping(stepping);
    }
    step(10);
  }

  void time_steps(benchmark::State& state) {
    for (auto _ : state) {
      engine.objects.step(kStep);
      engine.objects.end_step();
    }
  }
};

void radius_query(benchmark::State& state) {
  Crowd<Pebble> crowd(state.range(0), 4);
  int turn = 0;
  // The centre moves through sixteen places, x = -8 to 7, so that the queries are not all the same
  // one.
  for (auto _ : state) benchmark::DoNotOptimize(crowd.engine.objects.within({double(++turn % 16 - 8), 0, 1}, 6));
}

void idle_entities_step(benchmark::State& state) { Crowd<Pebble>(10'000, 1, false).time_steps(state); }
// At 0.1 apart the boxes, 0.4 wide, overlap heavily; the pebbles can lie like that because they
// don't collide with objects.
void resting_items_step(benchmark::State& state) { Crowd<Pebble>(state.range(0), 0.1).time_steps(state); }
void walkers_step(benchmark::State& state) { Crowd<Walker>(1000, 2).time_steps(state); }

void idle_entities_save(benchmark::State& state) {
  Crowd<Pebble> crowd(10'000, 1, false);
  // The first save has everything to write. Doing it here leaves the loop to measure saves in
  // which nothing has changed.
  crowd.engine.objects.save();
  for (auto _ : state) crowd.engine.objects.save();
}

// The goal is walled in, with that much room around it.
void hopeless_paths(benchmark::State& state) {
  BareServer world;
  Map& map = world.engine.map;
  map.load(Area::around({}, 50));
  // Room of 2 puts the wall at distance 3, around a yard of 5 by 5 nodes.
  const int wall = int(state.range(0)) + 1;
  for (const NodePos pos : Area{{-wall, 0, -wall}, {wall, 2, wall}})
    if (std::max(std::abs(pos.x), std::abs(pos.z)) == wall) map.set(pos, "t:stone");

  for (auto _ : state)
    for (int mob = 0; mob < 50; ++mob) benchmark::DoNotOptimize(find_path(map, {12, 0, mob / 2 - 12}, {}, {32, 1, 2}));
}

BENCHMARK(radius_query)->Arg(100)->Arg(10'000);
BENCHMARK(idle_entities_step);
BENCHMARK(idle_entities_save);
BENCHMARK(resting_items_step)->Arg(1000)->Arg(4000);
BENCHMARK(walkers_step);
BENCHMARK(hopeless_paths)->Arg(2)->Arg(10);

const Goal kGoals[] = {
    {"A radius query among 10,000 entities, against 100", "radius_query/10000", at_most(2, "radius_query/100")},
    {"A step with 10,000 idle entities", "idle_entities_step", about_ms(0.001)},
    {"Saving 10,000 idle entities", "idle_entities_save", about_ms(0.1)},
    {"A step with 4,000 resting items, against 1,000", "resting_items_step/4000",
     at_most(5, "resting_items_step/1000")},
    {"A step with 1,000 walkers that collide", "walkers_step", about_ms(2)},
    {"50 path searches for a goal inside a hut", "hopeless_paths/2", about_ms(5)},
    {"50 path searches for a goal inside a large yard", "hopeless_paths/10", about_ms(50)},
};

}  // namespace
}  // namespace hollowdeep
