/*
 * Names soils, grasses, trees and other plants in Russian. The four tables are keyed by
 * description, and a few nodes follow by id. The calls may come in any order, because descriptions
 * and ids land in separate maps and no description stands in two of these tables.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

constexpr Row kSoils[] = {
    {"Dirt", "Земля"},
    {"Wet Dirt", "Мокрая земля"},
    {"Dried Dirt", "Высохшая земля"},
    {"Dirt with Snow", "Земля со снегом"},
    {"Dirt with Grass", "Земля с травой"},
    {"Green Dirt", "Зелёная земля"},
    {"Grove Dirt", "Земля рощи"},
    {"Damp Dirt", "Сырая земля"},
    {"Marsh Dirt", "Болотная земля"},
    {"Prairie Dirt", "Земля прерий"},
    {"Cold Dirt", "Холодная земля"},
    {"Crystal Dirt", "Кристальная земля"},
    {"Mushroom Dirt", "Грибная земля"},
    {"Fiery Dirt", "Огненная земля"},
    {"Gray Dirt", "Серая земля"},
    {"Jungle Dirt", "Земля джунглей"},
};

constexpr Row kGrasses[] = {
    {"Common Grass", "Трава"},           {"Grove Grass", "Трава рощи"},       {"Marsh Grass", "Болотная трава"},
    {"Prarie Grass", "Трава прерий"},    {"Ice Grass", "Ледяная трава"},      {"Frost Grass", "Морозная трава"},
    {"Mushroom Grass", "Грибная трава"}, {"Fiery Grass", "Огненная трава"},   {"Grey Grass", "Серая трава"},
    {"Jungle Grass", "Трава джунглей"},  {"Crystal Moss", "Кристальный мох"}, {"Mushroom Moss", "Грибной мох"},
    {"Fiery Moss", "Огненный мох"},      {"Gray Moss", "Серый мох"},          {"Green Moss", "Зелёный мох"},
};

// Mostly sets of trunk, planks, leaves and sapling. The key for planks takes two forms,
// "Junglewood Planks" but "Evergreen Wood", and both become "Доски". The leaves and sapling listed
// after "Tropic Wood" go by "Palm Tree" instead. The last three rows are the stem, cap and flesh
// of a mushroom.
constexpr Row kTrees[] = {
    {"Tree", "Дерево"},
    {"Wooden Planks", "Доски"},
    {"Leaves", "Листва"},
    {"Sapling", "Саженец"},
    {"Jungle Tree", "Дерево джунглей"},
    {"Junglewood Planks", "Доски из дерева джунглей"},
    {"Jungle Tree Leaves", "Листва дерева джунглей"},
    {"Jungle Tree Sapling", "Саженец дерева джунглей"},
    {"Evergreen Tree", "Вечнозелёное дерево"},
    {"Evergreen Wood", "Доски из вечнозелёного дерева"},
    {"Pine Needles", "Хвоя"},
    {"Evergreen Tree Sapling", "Саженец вечнозелёного дерева"},
    {"Everyellow Tree", "Вечножёлтое дерево"},
    {"Everyellow Wood", "Доски из вечножёлтого дерева"},
    {"Yellow Leaves", "Жёлтая листва"},
    {"Everyellow Tree Sapling", "Саженец вечножёлтого дерева"},
    {"Zebra Tree", "Дерево зебрано"},
    {"Zebra Wood", "Доски из зебрано"},
    {"Tropic Tree", "Тропическое дерево"},
    {"Tropic Wood", "Доски из тропического дерева"},
    {"Palm Tree Leaves", "Пальмовые листья"},
    {"Palm Tree Sapling", "Саженец пальмы"},
    {"Purple Tree", "Пурпурное дерево"},
    {"Purple Wood", "Доски из пурпурного дерева"},
    {"Purple Leaves", "Пурпурная листва"},
    {"Purple Tree Sapling", "Саженец пурпурного дерева"},
    {"Mushroom Block", "Ножка гриба"},
    {"Mushroom Cap", "Шляпка гриба"},
    {"Mushroom Pore", "Мякоть гриба"},
};

// The suffix "(Block)" belongs to the description, so the key needs it; the Russian name keeps it
// as "(блок)".
constexpr Row kPlants[] = {
    {"Vine", "Лоза"},
    {"Cactus", "Кактус"},
    {"Papyrus", "Папирус"},
    {"Dry Shrub", "Сухой куст"},
    {"Redshroom", "Красный гриб"},
    {"Broshroom", "Бурый гриб"},
    {"Wild Onion", "Дикий лук"},
    {"Apple (Block)", "Яблоко (блок)"},
    {"Golden Apple (Block)", "Золотое яблоко (блок)"},
    {"Banana", "Банан"},
    {"Coconut", "Кокос"},
    {"Pine Nuts", "Кедровые орехи"},
};

}  // namespace

void add_plants_rows(Tables& tables) {
  tables.by_description(kSoils);
  tables.by_description(kGrasses);
  tables.by_description(kTrees);
  tables.by_description(kPlants);

  // These have no description to go by.
  tables.by_id("default:red_mushroom_node", "Красный гриб");
  // Files "default:wild_onion_1" to "default:wild_onion_5", both ends included, under the name
  // that kPlants gives to "Wild Onion", so the plant reads the same at each of these stages. A
  // further stage would need a higher bound here.
  for (int stage = 1; stage <= 5; ++stage) tables.by_id(cat("default:wild_onion_", stage), "Дикий лук");
}

}  // namespace hollowdeep::localization
