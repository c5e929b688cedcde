#include <malloc.h>

#include "bench/goal.h"
#include "bench/memory.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

// Times one command on a cube of stone that lies clear of the player.
void time_command(benchmark::State& state, int side, std::string_view before, std::string_view command,
                  std::string_view undo = {}) {
  TestWorld world;
  auto ann = world.join("ann");
  ann.grant("terramold");
  const auto run = [&](std::string_view line) {
    ann.say(line);
    ann.say("//y");
  };
  ann.say("//fixedpos set1 320 0 0");
  ann.say(cat("//fixedpos set2 ", 319 + side, " ", side - 1, " ", side - 1));
  run("//set default:stone");
  if (!before.empty()) run(before);

  for (auto _ : state) {
    run(command);
    state.PauseTiming();
    if (!undo.empty()) run(undo);
    state.ResumeTiming();
  }
  const auto refused = [](const std::string& line) { return contains(line, "too large") || contains(line, "invalid"); };
  if (std::ranges::any_of(ann.take_chat(), refused)) state.SkipWithError("the edit did not run");
}

void fill_as_many_cells(benchmark::State& state) {
  std::vector<std::uint32_t> cells(160 * 160 * 160);
  for (auto _ : state) {
    std::fill(cells.begin(), cells.end(), 7);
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
void edit_mix_ids(benchmark::State& state) { time_command(state, 16, "", mix_of("default:stone")); }
void edit_mix_words(benchmark::State& state) { time_command(state, 16, "", mix_of("st")); }
BENCHMARK(edit_mix_ids);
BENCHMARK(edit_mix_words);
const Goal kMixWords{"//mix of 20,000 short names against as many ids", "edit_mix_words", at_most(3, "edit_mix_ids")};

// What one command on a million nodes of stone adds to the process, the step after, as a save has run by then.
void edit_memory(benchmark::State& state, std::string_view before, std::string_view command) {
  malloc_trim(0);  // what earlier benchmarks freed must not count
  TestWorld world;
  auto ann = world.join("ann");
  ann.grant("terramold");
  world.fill({{320, 0, 0}, {419, 99, 99}}, "default:stone");
  ann.say("//fixedpos set1 320 0 0");
  ann.say("//fixedpos set2 419 99 99");
  const auto run = [&](std::string_view line) {
    ann.say(line);
    ann.say("//y");
    world.step();
  };
  if (!before.empty()) run(before);
  for (auto _ : state) {
    const double resident = resident_megabytes();
    run(command);
    state.counters["MB"] = resident_megabytes() - resident;
  }
}
void hide_memory(benchmark::State& state) { edit_memory(state, "", "//hide"); }
void copy_hidden_memory(benchmark::State& state) { edit_memory(state, "//hide", "//copy x 100"); }
BENCHMARK(hide_memory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(copy_hidden_memory)->Iterations(1)->Unit(benchmark::kMillisecond);
const Goal kHideMemory{"Memory to hide a million nodes of stone", "hide_memory:MB", about_mb(100)};
const Goal kCopyHiddenMemory{"Memory to copy a million hidden nodes", "copy_hidden_memory:MB", about_mb(100)};

void edit_copy(benchmark::State& state) { time_command(state, int(state.range(0)), "", "//copy y 100"); }
void edit_save(benchmark::State& state) { time_command(state, int(state.range(0)), "", "//save cube"); }
void edit_load(benchmark::State& state) { time_command(state, int(state.range(0)), "//save cube", "//load cube"); }
BENCHMARK(edit_copy)->Arg(50)->Arg(100);
BENCHMARK(edit_save)->Arg(50)->Arg(100);
BENCHMARK(edit_load)->Arg(50)->Arg(100);
const Goal kCopyGrowth{"Copying 8 times the nodes", "edit_copy/100", at_most(12, "edit_copy/50")};
const Goal kSaveGrowth{"Saving 8 times the nodes", "edit_save/100", at_most(12, "edit_save/50")};
const Goal kLoadGrowth{"Loading 8 times the nodes", "edit_load/100", at_most(12, "edit_load/50")};
const Goal kSave{"Saving a million nodes", "edit_save/100", about_ms(2000)};
const Goal kLoad{"Loading a million nodes", "edit_load/100", about_ms(2000)};

}  // namespace
}  // namespace hollowdeep
