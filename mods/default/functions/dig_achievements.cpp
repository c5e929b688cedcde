/*
 * Keeps a count for each player and exact node name, then tests it against the dig achievements.
 * The count goes up first, so digs are kept even when there are no such achievements.
 */
#include "mods/default/functions/dig_achievements.h"

namespace hollowdeep {
namespace {

bool contains_any(std::string_view text, std::span<const std::string_view> parts) {
  return std::ranges::any_of(parts, [&](std::string_view part) { return contains(text, part); });
}

}  // namespace

void count_dig(Default& default_, const Player& digger, const std::string& node) {
  const int digs = ++default_.dug[digger][node];
  const NameMap<Achievement>* achievements = find_in(default_.ras, "dig");
  if (!achievements) return;

  // A tool that broke on this dig no longer counts.
  const std::string tool = digger.wielded().name;
  const auto reached = [&](std::string_view name) { return has_got(default_, digger, name); };
  for (const auto& [name, achievement] : *achievements) {
    // Past the count is enough, so a player who had the wrong tool or lacked a required
    // achievement can still earn this one on a later dig.
    if (digs < achievement.count || !contains_any(node, achievement.node) || reached(achievement.name)) continue;
    // An empty tool list accepts any tool, while an empty node list matches no node.
    if (!achievement.tool.empty() && !contains_any(tool, achievement.tool)) continue;
    if (std::ranges::all_of(achievement.requires_, reached)) default_.services.award(digger, achievement);
  }
}

}  // namespace hollowdeep
