/*
 * Measures circuits at work and at rest. switch_lines throws every lever of many lever-wire-lamp
 * lines and checks the last lamp, while step_among times plain steps over a floor of one kind of
 * node, with stone as the yardstick for wires.
 */
#include "bench/goal.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

constexpr int kOnFloor = 1;

// Each iteration switches every line on and off again, and lets it settle.
void switch_lines(benchmark::State& state) {
  TestWorld world;
  auto ann = world.join("ann");
  world.keep_active({{0, -1, 0}, {160, 0, 80}});
  std::vector<NodePos> levers;
  for (int i = 0; i < state.range(0); ++i) {
    const NodePos lever{4 + i % 20 * 8, 0, i / 20 * 4};
    world.set(lever, "gstone:lever_off", kOnFloor);
    for (int x = 1; x <= 4; ++x) world.set(lever + NodePos{x, 0, 0}, "gstone:dust_off");
    world.set(lever + NodePos{5, 0, 0}, "gstone:lamp");
    levers.push_back(lever);
  }

  // Two rounds of throws bring the levers back to off, so each iteration starts from the same
  // state.
  for (auto _ : state)
    for (const char* lamp : {"gstone:lamp_on", "gstone:lamp"}) {
      for (const NodePos lever : levers) PlayerActions(world.engine(), *ann).rightclick(Pointed::at_node(lever));
      world.step(2);
      if (world.node(levers.back() + NodePos{5, 0, 0}) != lamp) state.SkipWithError("a lamp did not follow its lever");
    }
}
BENCHMARK(switch_lines)->Arg(100)->Arg(400);
const Goal kLines{"Switching 400 lever-wire-lamp lines", "switch_lines/400", at_most(5, "switch_lines/100")};

void step_among(benchmark::State& state, const char* node) {
  TestWorld world;
  // Off the floor, so that the player presses no plate and the plates stay idle.
  world.join("ann").go_to({-8, -0.5, -8});
  world.fill({{0, 0, 0}, {31, 0, 31}}, node);
  for (auto _ : state) world.step();
}
BENCHMARK_CAPTURE(step_among, plates, "gstone:pressure_plate_off_stone");
BENCHMARK_CAPTURE(step_among, wires, "gstone:dust_off");
BENCHMARK_CAPTURE(step_among, stone, "default:stone");
const Goal kPlates{"A step with 1,000 idle pressure plates", "step_among/plates", about_ms(1)};
const Goal kAtRest{"A step with 1,000 wires at rest", "step_among/wires", at_most(1.5, "step_among/stone")};

}  // namespace
}  // namespace hollowdeep
