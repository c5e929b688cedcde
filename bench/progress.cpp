#include "bench/goal.h"
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

// The steps until the drop is in the pack are part of it.
void dig_and_pick_up(benchmark::State& state, const NameSet& without, std::string_view pick) {
  constexpr NodePos kOre{0, 0, 0};
  constexpr int kMostSteps = 100;
  TestWorld world({.without = without});
  // In a well, where the drop cannot bounce out of reach.
  world.fill({{-1, 0, -1}, {1, 3, 1}}, "default:stone");
  world.fill({kOre, kOre.above(3)}, "air");
  TestPlayer ann = world.join("ann");
  for (const Skill skill : kSkills) world.default_().got["ann"][cat(skill_name(skill), "_spec")] = {};

  for (auto _ : state) {
    ann.wield({pick, 1, 0, "Everlast 2;Speed up 3"});
    world.set(kOre, "default:stone");
    ann.dig(kOre);
    int steps = 0;
    for (; ann->inventory.remove("main", "default:cobble").empty() && steps < kMostSteps; ++steps) world.step();
    if (steps == kMostSteps) state.SkipWithError("the drop was not picked up");
    world.events.clear();
  }
}

BENCHMARK_CAPTURE(dig_and_pick_up, with_progress, {}, "enchantment:pick_iron");
BENCHMARK_CAPTURE(dig_and_pick_up, without, NameSet({"zufeats", "specialties", "enchantment"}), "zutools:pick_iron");
const Goal kDig{"A dig and pick-up with achievements, skills and boons", "dig_and_pick_up/with_progress",
                at_most(3, "dig_and_pick_up/without")};

}  // namespace
}  // namespace hollowdeep
