/*
 * Files achievements by trigger and turns engine hooks into counts. The placing, crafting, furnace
 * and form hooks add one to a per-player counter kept under an exact name, then hand the new count
 * to run_trigger with a predicate that picks the matching achievements. Events differ: they are
 * polled on each step and awarded directly. `ras` is not read while the hooks are being added, so
 * achievements may be registered before or after them.
 */
#include "mods/zufeats/registry.h"

#include "mods/default/functions/achievement_triggers.h"
#include "mods/default/functions/numbers.h"

namespace hollowdeep::zufeats {
namespace {

void count_placement(Default& d, const Placement& placement) {
  // Counts per node id, so nine of one sapling and one of another give 9 and 1, not 10.
  const int count = count_up(d.placed[placement.placer][d.engine.items.name(placement.node)]);
  run_trigger(d, placement.placer, "place", count,
              [&](const Achievement& achievement) { return contains_any(placement.stack.name, achievement.node); });
}

void count_item(Default& d, const Player& player, std::string_view trigger, Counters& counters,
                const ItemStack& stack) {
  if (stack.empty()) return;
  run_trigger(d, player, trigger, count_up(counters[stack.name]), [&](const Achievement& achievement) {
    return achievement.item && contains(stack.name, *achievement.item);
  });
}

void count_closing(Default& d, const Player& player, std::string_view form) {
  run_trigger(d, player, "closefs", count_up(d.closedf[player][std::string(form)]),
              [&](const Achievement& achievement) { return achievement.form == form; });
}

// An event achievement counts the steps in which it was within reach.
void count_events(Default& d) {
  const NameMap<Achievement>* events = find_in(d.ras, "event");
  if (!events) return;
  // count_up runs only when is_within_reach holds, so steps out of reach add nothing; a count of
  // 10 is met on the tenth step within reach.
  for (const Player* player : d.engine.objects.players())
    for (const auto& [name, achievement] : *events)
      if (is_within_reach(d, *player, achievement) && count_up(d.happened[*player][name]) >= achievement.count)
        d.services.award(*player, achievement);
}

}  // namespace

void register_achievement(Default& d, const Achievement& achievement) {
  for (const std::string_view trigger : achievement.trigger)
    d.ras[std::string(trigger)][std::string(achievement.name)] = achievement;
}

void register_triggers(Default& d) {
  // The handlers keep a reference to d, so it has to outlive the hooks.
  Hooks& hooks = d.engine.hooks;
  hooks.node_placed.add([&d](const Placement& placement) { count_placement(d, placement); });
  hooks.craft.add([&d](ItemStack& output, Player& player, std::span<const ItemStack>) {
    count_item(d, player, "craft", d.crafted[player], output);
  });
  d.services.on_furnace_craft = [&d](const ItemStack& taken, Player& player) {
    count_item(d, player, "furnace", d.smelted[player], taken);
  };
  hooks.form.add([&d](Player& player, std::string_view form, const Fields& fields) {
    if (fields.contains("quit")) count_closing(d, player, form);
    return false;
  });
  hooks.step.add([&d](double) { count_events(d); });
}

}  // namespace hollowdeep::zufeats
