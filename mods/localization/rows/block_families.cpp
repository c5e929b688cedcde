/*
 * Registers Russian names for families of blocks whose English descriptions are a colour or
 * material joined to a noun, and for a list of single items. The families are spelled out from two
 * word tables by nested patterns, so one new row there names several items at once. The keys are
 * English descriptions, so a description and its row must change together.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

// Russian adjectives agree with their noun: the word for dye is masculine and the word for wool is
// feminine, so each colour needs both forms. A neuter or plural noun would need a further field.
struct Colour {
  std::string_view english, masculine, feminine;
};

constexpr Colour kColours[] = {
    {"Black", "Чёрный", "Чёрная"},
    {"Blue", "Синий", "Синяя"},
    {"Brown", "Коричневый", "Коричневая"},
    {"Dark Green", "Тёмно-зелёный", "Тёмно-зелёная"},
    {"Dark Grey", "Тёмно-серый", "Тёмно-серая"},
    {"Green", "Зелёный", "Зелёная"},
    {"Grey", "Серый", "Серая"},
    {"Magenta", "Пурпурный", "Пурпурная"},
    {"Orange", "Оранжевый", "Оранжевая"},
    {"Pink", "Розовый", "Розовая"},
    {"Purple", "Фиолетовый", "Фиолетовая"},
    {"Red", "Красный", "Красная"},
    {"Teal", "Бирюзовый", "Бирюзовая"},
    {"White", "Белый", "Белая"},
    {"Yellow", "Жёлтый", "Жёлтая"},
};

// In the genitive, to follow "из".
constexpr Row kStairMaterials[] = {
    {"Stone", "камня"},
    {"Sandstone", "песчаника"},
    {"Stone Brick", "каменного кирпича"},
    {"Desert Stone Brick", "пустынного кирпича"},
    {"Sandstone Brick", "песчаникового кирпича"},
    {"Desert Stone", "пустынного камня"},
    {"Cobble", "булыжника"},
    {"Desert Cobble", "пустынного булыжника"},
    {"Wooden", "дерева"},
    {"Evergreen", "вечнозелёного дерева"},
    {"Everyellow", "вечножёлтого дерева"},
    {"Zebra", "зебрано"},
    {"Tropical", "тропического дерева"},
    {"Purple", "пурпурного дерева"},
    {"Brick", "кирпича"},
};

// These names do not come out of the patterns. "Chiseled Quartz", for one, is "Резной кварц",
// where the pattern for materials would give "Резной блок из" and a genitive.
constexpr Row kSingles[] = {
    {"Red Bed", "Красная кровать"},
    {"Glass Panel", "Стеклянная панель"},
    {"Iron Fence", "Железная решётка"},
    {"Wooden Fence", "Деревянный забор"},
    {"Mossy Cobble Wall", "Ограда из замшелого булыжника"},
    {"Cobble Wall", "Ограда из булыжника"},
    {"Empty Bucket", "Пустое ведро"},
    {"Bucket of Water", "Ведро воды"},
    {"Bucket of Ignis Water", "Ведро огненной воды"},
    {"Bucket of Red Water", "Ведро красной воды"},
    {"Bucket of Lava", "Ведро лавы"},
    {"Bucket of CO2", "Ведро CO2"},
    {"CO2 Source", "Источник CO2"},
    {"Flowing CO(2)", "Текущий CO2"},
    {"Glass Bottle (empty)", "Стеклянная бутылка (пустая)"},
    {"Drinking Glass (empty)", "Стакан (пустой)"},
    {"Heavy Steel Bottle (empty)", "Тяжёлая стальная бутыль (пустая)"},
    {"Pile of Glass Fragments", "Кучка осколков стекла"},
    {"Sponge", "Губка"},
    {"Iron Sponge", "Железная губка"},
    {"Fake Air", "Ложный воздух"},
    {"Quartz Crystal", "Кристалл кварца"},
    {"Quartz Crystal Piece", "Кусочек кристалла кварца"},
    {"Quartz Ore", "Кварцевая руда"},
    {"Quartz Block", "Кварцевый блок"},
    {"Chiseled Quartz", "Резной кварц"},
    {"Quartz Pillar", "Кварцевая колонна"},
};

}  // namespace

void add_block_families_rows(Tables& tables) {
  // Each colour gives two names: "Black" makes "Black Dye", "Чёрный краситель", and "Black Wool",
  // "Чёрная шерсть".
  for (const Colour& colour : kColours) {
    tables.by_description(cat(colour.english, " Dye"), cat(colour.masculine, " краситель"));
    tables.by_description(cat(colour.english, " Wool"), cat(colour.feminine, " шерсть"));
  }
  // Each material gives three names. "Cobble" makes "Cobble Slab", "Плита из булыжника", then
  // "Cobble Stair", "Ступени из булыжника", and "Chiseled Cobble", "Резной блок из булыжника". The
  // key is whatever word stands before the noun in English, which is why it can be an adjective
  // such as "Wooden".
  for (const Row& material : kStairMaterials) {
    tables.by_description(cat(material.key, " Slab"), cat("Плита из ", material.russian));
    tables.by_description(cat(material.key, " Stair"), cat("Ступени из ", material.russian));
    tables.by_description(cat("Chiseled ", material.key), cat("Резной блок из ", material.russian));
  }
  tables.by_description(kSingles);
}

}  // namespace hollowdeep::localization
