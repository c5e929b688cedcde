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

}  // namespace

void add_tools_rows(Tables& tables) {
  for (const Row& kind : kKinds)
    for (const Row& material : kMaterials)
      tables.by_description(cat(material.key, " ", kind.key), cat(kind.russian, " из ", material.russian));
  tables.by_description(kSingles);
}

}  // namespace hollowdeep::localization
