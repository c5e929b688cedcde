/*
 * Measures chat commands that edit a cube of stone, in time and in memory. Each benchmark builds
 * its own EditedCube, a world with one player who has the cube selected, and sends its commands
 * through run(). time_command repeats a command and takes it back with the clock stopped, while
 * edit_memory reads the resident memory around a command and reports it as counters. The goals
 * hold the results against a plain fill of as many cells, against a smaller cube or against a
 * fixed limit.
 */
#include <malloc.h>

#include "bench/goal.h"
#include "bench/memory.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

// The player's cube: stone that lies clear of the player.
struct EditedCube {
  // Selects the cube by its two corners, both included: a side of 160 runs from (320, 0, 0) to
  // (479, 159, 159). The numbers in the two commands must match those of the fill, or the edits
  // would cover something other than the stone.
  explicit EditedCube(int side) : ann(world.join("ann")) {
    // As in the running game: from the first second on, every node that an action builds gets a record of its own.
    world.step(1.5);
    ann.grant("terramold");
    world.fill({{320, 0, 0}, {319 + side, side - 1, side - 1}}, "default:stone");
    ann.say("//fixedpos set1 320 0 0");
    ann.say(cat("//fixedpos set2 ", 319 + side, " ", side - 1, " ", side - 1));
  }

  void run(std::string_view line) {
    ann.say(line);
    // Sent after every command, so that one that waits for a yes gets it without the caller having
    // to know which ones ask.
    ann.say("//y");
  }
  bool refused() {
    const auto refusal = [](const std::string& line) {
      return contains(line, "too large") || contains(line, "invalid");
    };
    // One matching line is enough. Only the two phrases above count as a refusal, so a command
    // that words it differently needs its phrase added there.
    return std::ranges::any_of(ann.take_chat(), refusal);
  }

  // Declared before `ann`, since members are initialised in this order and `ann` comes from
  // joining this world.
  TestWorld world;
  TestPlayer ann;
};

// Times one command on the cube.
void time_command(benchmark::State& state, int side, std::string_view before, std::string_view command,
                  std::string_view undo = {}) {
  EditedCube cube(side);
  // The cube is stone already, but this way the first timed round meets nodes that a command has
  // written, as later rounds do after `undo`.
  cube.run("//set default:stone");
  if (!before.empty()) cube.run(before);

  for (auto _ : state) {
    cube.run(command);
    state.PauseTiming();
    // Without an `undo`, each round starts from what the last one left behind.
    if (!undo.empty()) cube.run(undo);
    state.ResumeTiming();
  }
  // A refused edit takes hardly any time and would meet its goal with ease, so it has to show up
  // as an error.
  if (cube.refused()) state.SkipWithError("the edit did not run");
}

// The yardstick for edit_set and edit_replace: 160^3 is 4,096,000 cells of four bytes, about 16 MB
// written in each round.
void fill_as_many_cells(benchmark::State& state) {
  std::vector<std::uint32_t> cells(160 * 160 * 160);
  for (auto _ : state) {
    std::fill(cells.begin(), cells.end(), 7);
    // This call and the next keep the compiler from dropping a fill whose result is not read.
    benchmark::DoNotOptimize(cells.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(fill_as_many_cells);

void edit_set(benchmark::State& state) { time_command(state, 160, "", "//set default:cobble", "//set default:stone"); }
void edit_replace(benchmark::State& state) {
  time_command(state, 160, "", "//replace default:stone default:cobble", "//set default:stone");
}
BENCHMARK(edit_set);
BENCHMARK(edit_replace);
const Goal kSet{"//set on 160^3 nodes", "edit_set", at_most(30, "fill_as_many_cells")};
const Goal kReplace{"//replace on 160^3 nodes", "edit_replace", at_most(30, "fill_as_many_cells")};

// Words that are not exact ids are looked up by a search of every node, once for each distinct word.
std::string mix_of(std::string_view word) {
  std::string command = "//mix";
  for (int i = 0; i < 20'000; ++i) command += cat(" ", word);
  return command;
}
// The string made here lives until time_command returns, so the views taken of it stay valid
// throughout.
void edit_mix_ids(benchmark::State& state) { time_command(state, 16, "", mix_of("default:stone")); }
// "st" is not an exact id and needs the search. As all 20,000 words are the same, one search
// should do for them, which keeps the time near that of the ids; a search for each word would
// break the goal.
void edit_mix_words(benchmark::State& state) { time_command(state, 16, "", mix_of("st")); }
BENCHMARK(edit_mix_ids);
BENCHMARK(edit_mix_words);
const Goal kMixWords{"//mix of 20,000 short names against as many ids", "edit_mix_words", at_most(3, "edit_mix_ids")};

// What one command on the cube adds to the process at its peak, and what stays a few steps later, when a save has run
// and what was let go of has gone back to the system.
void edit_memory(benchmark::State& state, std::initializer_list<std::string_view> before, std::string_view command) {
  malloc_trim(0);  // what earlier benchmarks freed must not count
  EditedCube cube(int(state.range(0)));
  for (const std::string_view line : before) cube.run(line);
  // Work that the preparation leaves for the next step is done here, before the first reading, and
  // so is not charged to the command.
  cube.world.step();
  for (auto _ : state) {
    const double resident = resident_megabytes();
    // Without this the peak could still be the one from building and preparing the cube. It comes
    // after the baseline is read and right before the command.
    reset_peak_resident();
    cube.run(command);
    for (int step = 0; step < 3; ++step) cube.world.step();  // a stack goes on in the steps after the command
    // Both counters are relative to the baseline: with 300 MB before, 450 at the peak and 340
    // after the steps, peak_MB is 150 and MB is 40.
    state.counters["peak_MB"] = peak_resident_megabytes() - resident;
    state.counters["MB"] = resident_megabytes() - resident;
  }
  if (cube.refused()) state.SkipWithError("the edit did not run");
}

constexpr std::string_view kHide = "//hide";
void hide_memory(benchmark::State& state) { edit_memory(state, {}, kHide); }
void copy_memory(benchmark::State& state) { edit_memory(state, {}, "//copy x 200"); }
void copy_hidden_memory(benchmark::State& state) { edit_memory(state, {kHide}, "//copy x 200"); }
void move_memory(benchmark::State& state) { edit_memory(state, {}, "//move x 200"); }
void move_hidden_memory(benchmark::State& state) { edit_memory(state, {kHide}, "//move x 200"); }
void rotate_memory(benchmark::State& state) { edit_memory(state, {}, "//rotate y 90"); }
void rotate_hidden_memory(benchmark::State& state) { edit_memory(state, {kHide}, "//rotate y 90"); }
void flip_memory(benchmark::State& state) { edit_memory(state, {}, "//flip x"); }
void flip_hidden_memory(benchmark::State& state) { edit_memory(state, {kHide}, "//flip x"); }
void stack_memory(benchmark::State& state) { edit_memory(state, {}, "//stack x 1"); }
void stack_hidden_memory(benchmark::State& state) { edit_memory(state, {kHide}, "//stack x 1"); }
void save_memory(benchmark::State& state) { edit_memory(state, {}, "//save cube"); }
void load_memory(benchmark::State& state) { edit_memory(state, {"//save cube"}, "//load cube"); }
// The order matters: the cube is hidden before it is saved, so that hidden nodes are what gets
// loaded.
void load_hidden_memory(benchmark::State& state) { edit_memory(state, {kHide, "//save cube"}, "//load cube"); }
// The arguments are sides: 100 gives a million nodes, 200 eight million. There is a single
// iteration because a second would start from a world that already holds the result, and would
// overwrite the counters of the first.
#define MEMORY_BENCHMARK(edit) BENCHMARK(edit)->Arg(100)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond)
MEMORY_BENCHMARK(hide_memory);
MEMORY_BENCHMARK(copy_memory);
MEMORY_BENCHMARK(copy_hidden_memory);
MEMORY_BENCHMARK(move_memory);
MEMORY_BENCHMARK(move_hidden_memory);
MEMORY_BENCHMARK(rotate_memory);
MEMORY_BENCHMARK(rotate_hidden_memory);
MEMORY_BENCHMARK(flip_memory);
MEMORY_BENCHMARK(flip_hidden_memory);
MEMORY_BENCHMARK(stack_memory);
MEMORY_BENCHMARK(stack_hidden_memory);
MEMORY_BENCHMARK(save_memory);
MEMORY_BENCHMARK(load_memory);
MEMORY_BENCHMARK(load_hidden_memory);
// Before the colon stands a benchmark with its argument, after it a counter that edit_memory sets.
const Goal kHideMemory{"Memory to hide a million nodes of stone", "hide_memory/100:peak_MB", about_mb(100)};
const Goal kCopyHiddenMemory{"Memory to copy a million hidden nodes", "copy_hidden_memory/100:peak_MB", about_mb(100)};
const Goal kCopyPeak{"Memory to copy 200^3 nodes of stone, at the peak", "copy_memory/200:peak_MB", about_mb(200)};
const Goal kHidePeak{"Memory to hide 200^3 nodes of stone, at the peak", "hide_memory/200:peak_MB", about_mb(200)};
const Goal kMovePeak{"Memory to move 200^3 nodes of stone, at the peak", "move_memory/200:peak_MB", about_mb(400)};
const Goal kCopyHiddenPeak{"Memory to copy 200^3 hidden nodes, at the peak", "copy_hidden_memory/200:peak_MB",
                           about_mb(400)};
const Goal kLoadPeak{"Memory to load 200^3 saved nodes of stone, at the peak", "load_memory/200:peak_MB",
                     about_mb(800)};
const Goal kLoadStays{"Memory that stays after loading 200^3 saved nodes of stone", "load_memory/200:MB",
                      about_mb(300)};

void edit_copy(benchmark::State& state) { time_command(state, int(state.range(0)), "", "//copy y 100"); }
void edit_copy_hidden(benchmark::State& state) { time_command(state, int(state.range(0)), kHide, "//copy y 100"); }
void edit_save(benchmark::State& state) { time_command(state, int(state.range(0)), "", "//save cube"); }
// The save runs once, ahead of the timed loop, so only loading is measured.
void edit_load(benchmark::State& state) { time_command(state, int(state.range(0)), "//save cube", "//load cube"); }
BENCHMARK(edit_copy)->Arg(50)->Arg(100);
BENCHMARK(edit_copy_hidden)->Arg(50)->Arg(100);
BENCHMARK(edit_save)->Arg(50)->Arg(100);
BENCHMARK(edit_load)->Arg(50)->Arg(100);
// Twice the side is 8 times the nodes. Work in proportion to the nodes would take 8 times as long,
// which leaves some room below 12, while quadratic work would take 64 times as long.
const Goal kCopyGrowth{"Copying 8 times the nodes", "edit_copy/100", at_most(12, "edit_copy/50")};
const Goal kCopyHiddenGrowth{"Copying 8 times the hidden nodes", "edit_copy_hidden/100",
                             at_most(12, "edit_copy_hidden/50")};
const Goal kSaveGrowth{"Saving 8 times the nodes", "edit_save/100", at_most(12, "edit_save/50")};
const Goal kLoadGrowth{"Loading 8 times the nodes", "edit_load/100", at_most(12, "edit_load/50")};
const Goal kSave{"Saving a million nodes", "edit_save/100", about_ms(2000)};
const Goal kLoad{"Loading a million nodes", "edit_load/100", about_ms(2000)};

}  // namespace
}  // namespace hollowdeep
