/*
 * Awards achievements for counted deeds. count_dig raises the player's count for a node and passes
 * it to run_trigger, which checks count, deed and requirements in that order.
 */
#include "mods/default/functions/achievement_triggers.h"

#include "mods/default/functions/numbers.h"

namespace hollowdeep {

bool is_within_reach(const Default& default_, PlayerName player, const Achievement& achievement) {
  const auto reached = [&](std::string_view name) { return has_got(default_, player, name); };
  return !reached(achievement.name) && std::ranges::all_of(achievement.requires_, reached);
}

void run_trigger(Default& default_, PlayerName player, std::string_view trigger, int count,
                 const std::function<bool(const Achievement&)>& fits) {
  const NameMap<Achievement>* achievements = find_in(default_.ras, trigger);
  if (!achievements) return;
  // The count may exceed what is asked, so an achievement for 10 digs whose requirement was still
  // missing then can be awarded at the 11th.
  for (const auto& [name, achievement] : *achievements)
    if (count >= achievement.count && fits(achievement) && is_within_reach(default_, player, achievement))
      default_.services.award(player, achievement);
}

void count_dig(Default& default_, const Player& digger, const std::string& node) {
  // A tool that broke on this dig no longer counts.
  const std::string tool = digger.wielded().name;
  // The count already includes this dig. An achievement that names no tool accepts whatever is
  // wielded.
  run_trigger(default_, digger, "dig", count_up(default_.dug[digger][node]), [&](const Achievement& achievement) {
    return contains_any(node, achievement.node) && (achievement.tool.empty() || contains_any(tool, achievement.tool));
  });
}

}  // namespace hollowdeep
