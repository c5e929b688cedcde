/*
 * Times a whole server step with twenty players, their mobs, machines and switch lines all active
 * in one generated world. BusyWorld's constructor builds the scene and lets it settle; the
 * benchmark then calls step() with a rising number that turns the players and picks the levers to
 * throw. The loop keeps its own clock, because the library gives a mean and the slowest step is
 * wanted too. That figure and the memory leave as counters, which two of the goals look up by
 * name.
 */
#include <malloc.h>

#include <chrono>

#include "bench/goal.h"
#include "bench/memory.h"
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

constexpr int kPlayers = 20, kSpacing = 160;
constexpr int kMobsEach = 25, kMachinesEach = 25, kLinesEach = 10, kWiresInLine = 10;
constexpr int kSteps = 1200;

// Twenty players, each with a field of mobs and a workshop, far enough apart to share no land.
class BusyWorld {
 public:
  BusyWorld() {
    for (int i = 0; i < kPlayers; ++i) {
      // Five homes to a row: player 7 gets x = 160 * (1 + 2) = 480 and z = 160 * (1 + 1) = 320.
      const NodePos home = ground_at(kSpacing * (1 + i % 5), kSpacing * (1 + i / 5));
      players_.push_back(world.join(cat("player", i)));
      players_.back().go_to(home);
      build_workshop(home.above(12));
      for (int mob = 0; mob < kMobsEach; ++mob) release_mob(home, mob);
    }
    world.step(15);
  }

  // The players walk in circles, and each throws one of their levers every few seconds.
  void step(int number) {
    for (int i = 0; i < kPlayers; ++i) {
      Player& player = *players_[i];
      player.controls = {.up = true, .jump = true};
      player.set_look(number * 0.08 + i, 0);
      // Adding i staggers the players, so the throws don't all fall in the same step.
      if ((number + i) % 30 != 0) continue;
      // Each player goes through their own ten levers in turn. At step 57 player 3 is due, since
      // 57 + 3 = 60, and throws lever 3 * 10 + 57 / 30 % 10 = 31. In 1200 steps each lever is
      // thrown four times.
      const NodePos lever = levers_[i * kLinesEach + number / 30 % kLinesEach];
      PlayerActions(world.engine(), player).rightclick(Pointed::at_node(lever));
    }
    world.step();
    // Events left in the list would pile up over the run and count in the memory figure.
    world.events.clear();
  }

  TestWorld world{{.settings = {{"enable_damage", "false"}}, .on_disk = true, .flat = false}};

 private:
  NodePos ground_at(int x, int z) {
    NodePos feet{x, 2, z};
    // The column is loaded first because the climb reads its nodes. Where the ground lies below
    // height 2 the climb ends at once and the result is height 2, in the air.
    world.map().load(Area{feet, feet.above(150)});
    while (world.map().def(feet).walkable) feet = feet.above();
    return feet;
  }

  void release_mob(NodePos home, int number) {
    constexpr std::string_view kKinds[] = {"rodi:sheep", "rodi:cow", "rodi:pig", "rodi:chicken", "rodi:zombie"};
    // Five columns and five rows, 8 apart and centred on the home. The kind follows the column:
    // number 7 is a pig at x + 0, z - 8.
    const NodePos feet = ground_at(home.x - 16 + number % 5 * 8, home.z - 16 + number / 5 * 8);
    world.default_().services.spawn_mob(feet.above(), kKinds[number % 5]);
  }

  void build_workshop(NodePos corner) {
    world.fill({corner.below(), corner + NodePos{24, -1, 24}}, "default:cobble");
    for (int set = 0; set < kMachinesEach; ++set) {
      // Three sets to a row, each generator, cable and macerator side by side. Set 7 starts at x +
      // 4, z + 4 and ends at x + 6, so the sets stay clear of the levers at x + 13.
      const NodePos generator = corner + NodePos{set % 3 * 4, 0, set / 3 * 2}, machine = generator + NodePos{2, 0, 0};
      world.set(generator, "ampforge:generator");
      world.set(generator + NodePos{1, 0, 0}, "ampforge:copper_cable1_000000");
      world.set(machine, "ampforge:macerator");
      world.inventory(generator).add("fuel", "default:coal 99");
      world.inventory(machine).add("src", "default:iron_lump 99");
    }
    for (int line = 0; line < kLinesEach; ++line) {
      const NodePos lever = levers_.emplace_back(corner + NodePos{13, 0, line * 2});
      world.set(lever, "gstone:lever_off", 1);
      for (int x = 1; x <= kWiresInLine; ++x) world.set(lever + NodePos{x, 0, 0}, "gstone:dust_off");
      world.set(lever + NodePos{kWiresInLine + 1, 0, 0}, "gstone:lamp");
    }
  }

  std::vector<TestPlayer> players_;
  // Ten for each player, in the order of the players; step() computes its index from that.
  std::vector<NodePos> levers_;
};

void busy_world(benchmark::State& state) {
  using Timer = std::chrono::steady_clock;
  // Hands back what earlier benchmarks freed, which would otherwise count as resident here.
  malloc_trim(0);
  BusyWorld busy;
  int number = 0;
  double worst = 0;
  for (auto _ : state) {
    const auto start = Timer::now();
    busy.step(number++);
    worst = std::max(worst, std::chrono::duration<double, std::milli>(Timer::now() - start).count());
  }
  state.counters["worst_ms"] = worst;
  state.counters["resident_MB"] = resident_megabytes();
  state.counters["entities"] = double(busy.world.engine().objects.entity_count());
}
BENCHMARK(busy_world)->Iterations(kSteps)->Unit(benchmark::kMillisecond);
const Goal kMean{"A busy world (20 players, 500 mobs, 500 machines, 2,000 wires): mean step", "busy_world",
                 about_ms(5)};
const Goal kWorst{"The same world: worst step", "busy_world:worst_ms", about_ms(100)};
const Goal kMemory{"The same world: memory", "busy_world:resident_MB", about_mb(500)};

}  // namespace
}  // namespace hollowdeep
