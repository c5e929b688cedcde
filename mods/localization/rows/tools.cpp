/*
 * Names tools in Russian by description, composing most of the names from parts. Each kind is
 * paired with each material, and the result is filed once plain and once with each addition from
 * the skill shop; the tools in kSingles go through the same lambda with their names ready made.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

constexpr Row kKinds[] = {
    {"Pickaxe", "Кирка"}, {"Shovel", "Лопата"}, {"Axe", "Топор"}, {"Sword", "Меч"}, {"Hoe", "Мотыга"},
};

// In the genitive, to follow "из".
constexpr Row kMaterials[] = {
    {"Wooden", "дерева"},   {"Stone", "камня"},    {"Desert Stone", "пустынного камня"},
    {"Iron", "железа"},     {"Bronze", "бронзы"},  {"UYS", "НЖШ"},
    {"Gold", "золота"},     {"Silver", "серебра"}, {"Diamond", "алмаза"},
    {"Mythril", "мифрила"},
};

constexpr Row kSingles[] = {
    {"Shears", "Ножницы"},
    {"Ghost Tool 2000", "Призрачный инструмент 2000"},
    {"Mining Drill", "Шахтёрский бур"},
    {"Diamond drill", "Алмазный бур"},
    {"Flint and Steel", "Огниво"},
};

// What the skill shop adds to a tool.
constexpr Row kSpecials[] = {{"Smelting", "плавка"}, {"Autocut", "лесоповал"}, {"Gardener", "садовник"}};

}  // namespace

void add_tools_rows(Tables& tables) {
  const auto add_with_specials = [&](std::string_view description, std::string_view russian) {
    tables.by_description(description, russian);
    for (const Row& special : kSpecials)
      tables.by_description(cat(description, " ", special.key), cat(russian, " (", special.russian, ")"));
  };
  // The two languages order the parts differently: "Desert Stone" and "Pickaxe" give "Desert Stone
  // Pickaxe" but "Кирка из пустынного камня", and with "Smelting" the name ends in "(плавка)".
  // Five kinds and ten materials make 50 tools, and 200 rows.
  for (const Row& kind : kKinds)
    for (const Row& material : kMaterials)
      add_with_specials(cat(material.key, " ", kind.key), cat(kind.russian, " из ", material.russian));
  for (const Row& tool : kSingles) add_with_specials(tool.key, tool.russian);
  tables.by_id("specialties:xp_ball", "Очки опыта");
}

}  // namespace hollowdeep::localization
