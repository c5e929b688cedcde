#pragma once

#include "engine/base/short_list.h"
#include "mods/default/state/progress.h"

namespace hollowdeep::specialties {

// An ability that the shop adds to a tool, by exchanging it for a copy that has the name in its id.
struct Special {
  std::string_view name, description;
  std::string_view field;  // of its button
  int price = 0;
};

struct SkillRow {
  Skill skill;
  Text title;
  std::string_view tool{};  // part of the ids of its tools, and the name of the shop's slot for one
  ShortList<Special, 2> specials{};
};

inline constexpr SkillRow skills[] = {
    {Skill::miner, {"Miner", "Шахтёр"}, "pick", {{"superheat", "Smelting", "superheatpick", 500}}},
    {Skill::lumberjack,
     {"Lumberjack", "Дровосек"},
     "axe",
     {{"superheat", "Smelting", "superheataxe", 500}, {"feller", "Autocut", "felleraxe", 750}}},
    {Skill::digger, {"Digger", "Копатель"}, "shovel", {{"superheat", "Smelting", "superheatshovel", 500}}},
    {Skill::farmer, {"Farmer", "Фермер"}, "hoe", {{"greenthumb", "Gardener", "greenthumb", 500}}},
    {Skill::builder, {"Builder", "Строитель"}},
    {Skill::hunter, {"Hunter", "Охотник"}},
};

inline constexpr int total_skills_count = std::size(skills);

}  // namespace hollowdeep::specialties
