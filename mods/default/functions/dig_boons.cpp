#include "mods/default/functions/dig_boons.h"

namespace hollowdeep {
namespace {

constexpr double kEverlastFactors[] = {0.8, 0.6, 0.4, 0.25};

// The levels at which the player holds a boon, lowest first.
std::vector<int> levels_held(const Default& default_, const Player& player, std::string_view kind) {
  std::vector<int> levels;
  const auto& boons = default_.pchants;
  for (auto boon = boons.lower_bound(kind); boon != boons.end() && boon->first.starts_with(kind); ++boon)
    if (boon->second.has(player)) levels.push_back(boon->first.back() - '0');
  return levels;
}

}  // namespace

double everlast_factor(const Default& default_, const Player& digger) {
  for (const int level : levels_held(default_, digger, "Everlast"))
    if (level >= 1 && level <= std::ssize(kEverlastFactors)) return kEverlastFactors[level - 1];
  return 1;
}

void apply_drop_boons(Default& default_, const Player& digger, const NodeDef& dug, Drop& drop) {
  Engine& engine = default_.engine;
  // A boon acts with the chance of its level in `certain_at`.
  const auto when_it_acts = [&](std::string_view kind, int certain_at, auto effect) {
    for (const int level : levels_held(default_, digger, kind))
      if (engine.random.between(1, certain_at) <= level) effect(level);
  };

  bool kept_whole = false;
  when_it_acts("Tenderness", 5, [&](int) {
    drop.stack = ItemStack(dug.name, 1);  // the drop may have been empty
    kept_whole = true;
  });
  // An empty drop stays empty however often it falls, and it carries the dig's experience each time.
  when_it_acts("Treasurer", 5, [&](int level) {
    if (!kept_whole && !drop.stack.empty()) drop.count = engine.random.between(1, drop.count * level + 1);
  });
  when_it_acts("Gut", 3, [&](int) { drop.stack.name = default_.services.get_guts(drop.stack.name); });
  when_it_acts("Arson", 3, [&](int) {
    if (const CraftResult cooked = engine.recipes.cook(drop.stack); !cooked.output.empty())
      drop.stack.name = cooked.output.name;
  });
}

}  // namespace hollowdeep
