/*
 * Registers Russian names, by English description, for crops and what is made of them, for
 * flowers, and for bait and fish.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

// The growing plant and its harvest are different items: "Wheat Plant" is "Колосья пшеницы", while
// "Wheat" is "Пшеница". Seeds have a third row where a crop has them.
constexpr Row kFarming[] = {
    {"Tilled Soil", "Пашня"},
    {"Wet Tilled Soil", "Влажная пашня"},
    {"Wheat Seeds", "Семена пшеницы"},
    {"Cotton Seeds", "Семена хлопка"},
    {"Melon Seeds", "Семена арбуза"},
    {"Wheat Plant", "Колосья пшеницы"},
    {"Cotton Plant", "Хлопчатник"},
    {"Melon Plant", "Арбузная плеть"},
    {"Carrot Plant", "Морковная ботва"},
    {"Potato Plant", "Куст картофеля"},
    {"Pumpkin Plant", "Тыквенная плеть"},
    {"Wheat", "Пшеница"},
    {"Flour", "Мука"},
    {"Dough", "Тесто"},
    {"String", "Нить"},
    {"Bread", "Хлеб"},
    {"Carrot", "Морковь"},
    {"Golden Carrot", "Золотая морковь"},
    {"Potato", "Картофель"},
    {"Baked Potato", "Печёный картофель"},
    {"Melon", "Арбуз"},
    {"Melon Slice", "Ломтик арбуза"},
    {"Pumpkin", "Тыква"},
    {"Pumpkin Pie", "Тыквенный пирог"},
    {"Jack o'Lantern", "Светильник из тыквы"},
    {"Fertilizer", "Удобрение"},
};

constexpr Row kFlowers[] = {
    {"White Dandelion", "Белый одуванчик"},
    {"Yellow Dandelion", "Жёлтый одуванчик"},
    {"Blue Geranium", "Синяя герань"},
    {"Rose", "Роза"},
    {"Tulip", "Тюльпан"},
    {"Viola", "Фиалка"},
    {"Moonglow flower", "Лунный цветок"},
};

// "Raw Fish" and "Roasted Fish" are other keys than "Fish" and "Cooked fish" in craft_items.cpp,
// so the two pairs keep different names, "Запечённая" here and "Жареная" there.
constexpr Row kFish[] = {
    {"Worm", "Червяк"},
    {"Raw Fish", "Сырая рыба"},
    {"Roasted Fish", "Запечённая рыба"},
    {"Shark", "Акула"},
    {"Roasted Shark", "Запечённая акула"},
    {"Pike", "Щука"},
    {"Roasted Pike", "Запечённая щука"},
};

}  // namespace

void add_farming_rows(Tables& tables) {
  tables.by_description(kFarming);
  tables.by_description(kFlowers);
  tables.by_description(kFish);
}

}  // namespace hollowdeep::localization
