/*
 * Measures the map itself, with no game content: single and bulk node writes, steps over idle
 * blocks, node timers and light queries. BareWorld supplies an engine and a server with one kind
 * of stone. Two benchmarks touch no map and serve as yardsticks, a hash table of blocks for single
 * nodes and a plain array fill for bulk writes, so those goals are ratios that depend less on the
 * machine.
 */
#include <algorithm>
#include <array>
#include <unordered_map>

#include "bench/goal.h"
#include "engine/map/voxel_buffer.h"
#include "engine/server/server.h"

namespace hollowdeep {
namespace {

constexpr Area kBox{{0, 0, 0}, {159, 159, 159}};

// The engine with no unit loaded, on flat land.
struct BareWorld {
  BareWorld() {
    // The node and its mapgen alias are registered before the server starts.
    engine.items.register_node("stone", {});
    engine.items.add_alias("mapgen_stone", "stone");
    server.start();
  }

  void fill(const Area& area, std::string_view node) {
    VoxelBuffer buffer(map, area);
    buffer.fill(area, engine.items.node(node));
    buffer.write_to(map);
  }

  void measure_steps(benchmark::State& state) {
    // Untimed steps first, so that loading and activating the blocks stay out of the figure.
    for (int i = 0; i < 100; ++i) server.step();
    for (auto _ : state) server.step();
  }

  Engine engine{{.seed = 1, .flat = true}, [](const Event&) {}};
  // Declared after the engine, since members are built in this order and both the server and the
  // map reference need it.
  Server server{engine};
  Map& map = engine.map;
};

struct HashOfBlocks {
  // The block must exist already, as the result of find() is used unchecked; set() creates it.
  Node get(NodePos pos) const { return blocks.find(block_of(pos))->second[index(pos)]; }
  void set(NodePos pos, Node node) { blocks[block_of(pos)][index(pos)] = node; }
  // Four bits for each axis: (17, 2, 3) gives 1 | 2 << 4 | 3 << 8 = 801. The mask also maps
  // negative positions into the block, -1 to 15.
  static int index(NodePos pos) { return (pos.x & 15) | (pos.y & 15) << 4 | (pos.z & 15) << 8; }

  std::unordered_map<BlockPos, std::array<Node, 4096>, NodePosHash> blocks;
};

// Every write changes its node.
template <class Nodes>
void flip_each_node(benchmark::State& state, Nodes& nodes, Node solid) {
  for (auto _ : state)
    for (const NodePos pos : kBox) nodes.set(pos, nodes.get(pos).id == kAir ? solid : Node{});
}

void single_nodes(benchmark::State& state) {
  BareWorld world;
  world.map.load(kBox);
  flip_each_node(state, world.map, world.engine.items.node("stone"));
}

void hash_of_blocks(benchmark::State& state) {
  HashOfBlocks nodes;
  // Creates every block that get() will read.
  for (const NodePos pos : kBox) nodes.set(pos, {});
  flip_each_node(state, nodes, Node{2});
}

void bulk_write(benchmark::State& state) {
  BareWorld world;
  world.map.load(kBox);
  bool solid = false;
  // Alternates between the two nodes, so that no pass writes what is already there.
  for (auto _ : state) world.fill(kBox, (solid = !solid) ? "stone" : "air");
}

void fill_of_as_many_cells(benchmark::State& state) {
  std::vector<std::uint32_t> cells(kBox.volume());
  std::uint32_t value = 0;
  for (auto _ : state) {
    std::fill(cells.begin(), cells.end(), ++value);
    benchmark::DoNotOptimize(cells.data());
    benchmark::ClobberMemory();
  }
}

void idle_blocks_step(benchmark::State& state) {
  BareWorld world;
  // Fifty rules for nodes that don't exist: the step has rules to consider, yet none of them finds
  // a node to act on.
  for (int i = 0; i < 50; ++i) world.map.register_rule({.nodes = {cat("absent_", i)}, .action = [](auto...) {}});
  // Rounded, because a cube root that came out just under 10 would be cut to 9.
  const int side = int(std::lround(std::cbrt(state.range(0))));
  world.server.keep_active({{0, -32, 0}, {side * kBlockSize - 1, side * kBlockSize - 33, side * kBlockSize - 1}});
  world.measure_steps(state);
}

void timers_step(benchmark::State& state) {
  // 80 * 25 * 50 = 100,000 nodes, each with a timer.
  constexpr Area kOcean{{0, 0, 0}, {79, 24, 49}};
  BareWorld world;
  NodeDef water;
  water.on_timer = [](NodePos, double) { return true; };
  world.engine.items.register_node("water", water);
  world.server.keep_active(kOcean);
  world.fill(kOcean, "water");
  // The random head start, in tenths, spreads the timers over ten moments, about 10,000 at each,
  // where they would otherwise fall due together.
  for (const NodePos pos : kOcean) world.map.start_timer(pos, 1, world.engine.random.between(0, 9) * 0.1);
  world.measure_steps(state);
}

// At night, among torches, with a roof over half of the land.
void light_queries(benchmark::State& state) {
  constexpr Area kLand{{0, -16, 0}, {79, 31, 79}};
  BareWorld world;
  Random& random = world.engine.random;
  const auto anywhere = [&] { return NodePos{random.between(0, 79), 0, random.between(0, 79)}; };
  NodeDef torch;
  torch.light_passes = true;
  torch.light_source = 13;
  world.engine.items.register_node("torch", torch);
  world.map.load(kLand);
  world.fill({{0, 4, 0}, {39, 4, 79}}, "stone");
  for (int i = 0; i < 30; ++i) world.map.set(anywhere(), "torch");
  // Drawing the two random coordinates is part of the measured time.
  for (auto _ : state) benchmark::DoNotOptimize(world.map.light(anywhere(), 0));
}

BENCHMARK(single_nodes);
BENCHMARK(hash_of_blocks);
BENCHMARK(bulk_write);
BENCHMARK(fill_of_as_many_cells);
BENCHMARK(idle_blocks_step)->Arg(125)->Arg(1000);
BENCHMARK(timers_step);
BENCHMARK(light_queries);

const Goal kSingleNodes{"Reading and writing 160^3 single nodes", "single_nodes", at_most(3, "hash_of_blocks")};
const Goal kBulkWrite{"Bulk write of 160^3 nodes", "bulk_write", at_most(20, "fill_of_as_many_cells")};
const Goal kIdleBlocks{"A step with 8x the idle blocks", "idle_blocks_step/1000", at_most(2, "idle_blocks_step/125")};
const Goal kTimers{"A step with 100,000 node timers", "timers_step", about_ms(1)};

}  // namespace
}  // namespace hollowdeep
