#include "mods/default/state/progress.h"

namespace hollowdeep {

std::string_view skill_name(Skill skill) {
  constexpr std::string_view kNames[] = {"miner", "lumberjack", "digger", "farmer", "builder", "hunter"};
  return kNames[int(skill)];
}

std::optional<Skill> skill_named(std::string_view name) {
  for (const Skill skill : kSkills)
    if (skill_name(skill) == name) return skill;
  return {};
}

bool Aeons::holds(PlayerName player, std::string_view range) const {
  const PlayerFlags* holders = find_in(ranges, range);
  return holders && holders->has(player);
}

void Aeons::unlock(PlayerName player, std::string_view range) { ranges[std::string(range)].set(player); }

}  // namespace hollowdeep
