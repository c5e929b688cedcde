/*
 * Registers Russian names for items that are carried and not built with: minerals and metals,
 * food, and assorted goods. Each row is keyed by the item's English description.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

// "НЖШ" shortens "неизвестная жёлтая штука", the name that blocks.cpp gives to Unknown Yellow
// Stuff, just as "UYS" shortens the English. A new wording there calls for new letters here.
// "Brick" is the single item; the block is "Bricks" and has its row in blocks.cpp.
constexpr Row kMinerals[] = {
    {"Coal", "Уголь"},
    {"Charcoal", "Древесный уголь"},
    {"Flint", "Кремень"},
    {"Salt", "Соль"},
    {"Diamond", "Алмаз"},
    {"Obsidian Shard", "Осколок обсидиана"},
    {"Ice Crystal", "Ледяной кристалл"},
    {"Crystal Ingot", "Кристальный слиток"},
    {"UYS Crystal", "Кристалл НЖШ"},
    {"UYS Crystal Fragment", "Осколок кристалла НЖШ"},
    {"Clay Lump", "Комок глины"},
    {"Brick", "Кирпич"},
    {"Iron Lump", "Кусок железа"},
    {"Iron Ingot", "Железный слиток"},
    {"Tin Lump", "Кусок олова"},
    {"Tin Ingot", "Оловянный слиток"},
    {"Copper Lump", "Кусок меди"},
    {"Copper Ingot", "Медный слиток"},
    {"Bronze Ingot", "Бронзовый слиток"},
    {"Gold Nugget", "Золотой самородок"},
    {"Gold Lump", "Кусок золота"},
    {"Gold Ingot", "Золотой слиток"},
    {"Silver Lump", "Кусок серебра"},
    {"Silver Ingot", "Серебряный слиток"},
    {"Mythril Lump", "Кусок мифрила"},
    {"Mythril Ingot", "Мифриловый слиток"},
};

// The keys follow the descriptions to the letter, as in "Mushrom stew" or the small letter of
// "Cooked chicken". A key changed here alone would no longer be the description of its item.
constexpr Row kFoods[] = {
    {"Apple", "Яблоко"},
    {"Golden Apple", "Золотое яблоко"},
    {"Beef", "Говядина"},
    {"Steak", "Стейк"},
    {"Chicken", "Курятина"},
    {"Cooked chicken", "Жареная курица"},
    {"Fish", "Рыба"},
    {"Cooked fish", "Жареная рыба"},
    {"Porkchop", "Свинина"},
    {"Cooked porkchop", "Жареная свинина"},
    {"Rotten flesh", "Гнилая плоть"},
    {"Wormhole flesh", "Плоть червоточины"},
    {"Egg", "Яйцо"},
    {"Sugar", "Сахар"},
    {"A bucket of milk", "Ведро молока"},
    {"Mushrom stew", "Тушёные грибы"},
    {"Mushroom Soup", "Грибной суп"},
    {"Mushroom Soup Cooked", "Варёный грибной суп"},
    {"Banana Dough", "Банановое тесто"},
    {"Banana Loaf", "Банановый хлеб"},
    {"Coconut Slice", "Долька кокоса"},
    {"Bucket of Cactus Pulp", "Ведро мякоти кактуса"},
};

// "Wooden Bowl" and "Wooden Bowl with Water" are two items, so the longer description needs its
// own full row.
constexpr Row kGoods[] = {
    {"Stick", "Палка"},
    {"Paper", "Бумага"},
    {"Book", "Книга"},
    {"Key", "Ключ"},
    {"Leather", "Кожа"},
    {"Bone", "Кость"},
    {"Saddle", "Седло"},
    {"A Common Horse Armor", "Обычная конская броня"},
    {"Fireball", "Огненный шар"},
    {"Fireworks dust?", "Пыль для фейерверков?"},
    {"Newb's derzhalo", "Держало новичка"},
    {"Wooden Bowl", "Деревянная миска"},
    {"Wooden Bowl with Water", "Деревянная миска с водой"},
    {"Palm Wax", "Пальмовый воск"},
    {"Candle", "Свеча"},
};

}  // namespace

void add_craft_items_rows(Tables& tables) {
  tables.by_description(kMinerals);
  tables.by_description(kFoods);
  tables.by_description(kGoods);
}

}  // namespace hollowdeep::localization
