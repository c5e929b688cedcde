/*
 * Registers Russian names for the basic blocks of the world: stone, ores, ground, fluids and
 * furnishings. The rows are keyed by English description, apart from one block that is named by
 * its id.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

// These are the full blocks. Slabs and stairs get their names from the material table in
// block_families.cpp, which may use another word for the same stone: the block is "Cobblestone"
// here, while its slab is "Cobble Slab" there.
constexpr Row kStones[] = {
    {"Stone", "Камень"},
    {"Cobblestone", "Булыжник"},
    {"Desert Stone", "Пустынный камень"},
    {"Desert Cobblestone", "Пустынный булыжник"},
    {"Desert Stone Brick", "Кирпич из пустынного камня"},
    {"Smooth Desert Stone Brick", "Гладкий кирпич из пустынного камня"},
    {"Sandstone", "Песчаник"},
    {"Desert Sandstone", "Пустынный песчаник"},
    {"Sandstone Brick", "Кирпич из песчаника"},
    {"Stone Brick", "Каменный кирпич"},
    {"Smooth Stone Brick", "Гладкий каменный кирпич"},
    {"Bricks", "Кирпичи"},
    {"Rock", "Скальная порода"},
    {"Block of Salt", "Блок соли"},
    {"Obsidian", "Обсидиан"},
    {"Bedrock", "Коренная порода"},
};

// Ore and block are written out in full for each metal because the adjective changes with the
// noun: iron is "Железная" before "руда" and "Железный" before "блок".
constexpr Row kOres[] = {
    {"Coal Ore", "Угольная руда"},
    {"Tin Ore", "Оловянная руда"},
    {"Copper Ore", "Медная руда"},
    {"Iron Ore", "Железная руда"},
    {"Unknown Yellow Stuff", "Неизвестная жёлтая штука"},
    {"Gold Ore", "Золотая руда"},
    {"Diamonds in Stone", "Алмазы в камне"},
    {"Silver Ore", "Серебряная руда"},
    {"Mythril Ore", "Мифриловая руда"},
    {"Iron Block", "Железный блок"},
    {"Tin Block", "Оловянный блок"},
    {"Copper Block", "Медный блок"},
    {"Bronze Block", "Бронзовый блок"},
    {"Block of Unknown Yellow Stuff", "Блок неизвестной жёлтой штуки"},
    {"Gold Block", "Золотой блок"},
    {"Silver Block", "Серебряный блок"},
    {"Diamond Block", "Алмазный блок"},
    {"Mythril Block", "Мифриловый блок"},
};

// "Snow" and "Snow Block" are separate keys with separate names, and so are "Glimmer Paw" and its
// rainbow.
constexpr Row kGround[] = {
    {"Sand", "Песок"},
    {"Desert Sand", "Пустынный песок"},
    {"Gravel", "Гравий"},
    {"Clay", "Глина"},
    {"Ice", "Лёд"},
    {"Snow", "Снег"},
    {"Snow Block", "Снежный блок"},
    {"Snow Brick", "Снежный кирпич"},
    {"Crystal Spike", "Кристальный шип"},
    {"Cobweb", "Паутина"},
    {"Glimmer Paw", "Искролап"},
    {"Glimmer Paw Rainbow", "Радуга искролапа"},
};

// A source and its flowing form have descriptions of their own, so each fluid takes two rows.
constexpr Row kFluids[] = {
    {"Water Source", "Источник воды"},
    {"Flowing Water", "Текущая вода"},
    {"Lava Source", "Источник лавы"},
    {"Flowing Lava", "Текущая лава"},
    {"Hot Air", "Горячий воздух"},
    {"Fake Air", "Поддельный воздух"},
    {"Fire", "Огонь"},
};

// "Лестница" can mean a ladder or a staircase in Russian. Here it is the ladder; the stair blocks
// are called "Ступени", so players can tell the two apart.
constexpr Row kFurnishings[] = {
    {"Glass", "Стекло"},
    {"Rail", "Рельсы"},
    {"Ladder", "Лестница"},
    {"Torch", "Факел"},
    {"Dungeon Torch", "Факел подземелья"},
    {"Sign", "Табличка"},
    {"Workbench", "Верстак"},
    {"Dungeon Workbench", "Верстак подземелья"},
    {"Bookshelf", "Книжная полка"},

};

}  // namespace

void add_blocks_rows(Tables& tables) {
  tables.by_description(kStones);
  tables.by_description(kOres);
  tables.by_description(kGround);
  tables.by_description(kFluids);
  tables.by_description(kFurnishings);
  // Keyed by id, this name does not depend on the wording of the block's description.
  tables.by_id("default:enchantment_table", "Стол зачарований");
}

}  // namespace hollowdeep::localization
