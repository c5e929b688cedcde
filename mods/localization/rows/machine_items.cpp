/*
 * Names ampforge items in Russian by id: the table holds bare ids, and add_machine_items_rows puts
 * the prefix back and files each row through Tables::by_id. Since Tables::russian_name looks at
 * descriptions first, a name from here shows only where the item's description has no name of its
 * own. Some ids come in pairs that share one Russian name, such as iron_furnace with
 * iron_furnace_active, so both read the same to the player.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

// By id, without "ampforge:".
constexpr Row kItems[] = {
    {"rubber_tree", "Каучуковое дерево"},
    {"rubber_tree_full", "Каучуковое дерево"},
    {"rubber_leaves", "Листва каучукового дерева"},
    {"rubber_sapling", "Саженец каучукового дерева"},
    {"sticky_resin", "Липкая смола"},
    {"treetap", "Краник"},
    {"alunra_treetap", "Алунровый краник"},
    {"stone_with_uranium", "Урановая руда"},
    {"sand_with_alunra", "Алунровая руда"},
    {"ice_with_ignis", "Лёд с игнисом"},
    {"uranium_lump", "Кусок урана"},
    {"alunra_gem", "Самоцвет алунры"},
    {"ignis_gem", "Самоцвет игниса"},
    {"ignis_dust", "Пыль игниса"},
    {"refined_iron_ingot", "Слиток очищенного железа"},
    {"iron_dust", "Железная пыль"},
    {"coal_dust", "Угольная пыль"},
    {"gold_dust", "Золотая пыль"},
    {"bronze_dust", "Бронзовая пыль"},
    {"tin_dust", "Оловянная пыль"},
    {"silver_dust", "Серебряная пыль"},
    {"copper_dust", "Медная пыль"},
    {"rubber", "Резина"},
    {"circuit", "Электросхема"},
    {"advanced_circuit", "Улучшенная электросхема"},
    {"scrap", "Утиль"},
    {"mixed_metal_ingot", "Композитный слиток"},
    {"advanced_alloy", "Улучшенный сплав"},
    {"carbon_fibers", "Углеволокно"},
    {"combined_carbon_fibers", "Углеткань"},
    {"carbon_plate", "Углепластик"},
    {"machine", "Корпус механизма"},
    {"advanced_machine", "Улучшенный корпус механизма"},
    {"re_battery", "Аккумулятор"},
    {"solar_battery", "Солнечный аккумулятор"},
    {"energy_crystal", "Энергетический кристалл"},
    {"lapotron_crystal", "Лапотронный кристалл"},
    {"single_use_battery", "Одноразовая батарейка"},
    {"od_scanner", "Сканер плотности руд"},
    {"ov_scanner", "Сканер ценности руд"},
    {"teleport_gloves", "Перчатки телепортации"},
    {"teleport_gloves_discharged", "Перчатки телепортации"},
    {"scuba_gear", "Акваланг"},
    {"air_cell", "Капсула с воздухом"},
    {"iron_furnace", "Железная печь"},
    {"iron_furnace_active", "Железная печь"},
    {"hospital", "Госпиталь"},
    {"medpack", "Аптечка"},
    {"miner", "Буровая установка"},
    {"mining_pipe", "Буровая труба"},
    {"nuclear_reactor", "Ядерный реактор"},
    {"nuclear_reaction_chamber", "Реакторная камера"},
    {"reactor_wiring", "Проводка реактора"},
    {"shielded_reactor_wiring", "Экранированная проводка реактора"},
    {"reactor_steam_gen", "Парогенератор реактора"},
    {"reactor_fan", "Вентилятор реактора"},
    {"casing", "Теплозащитный кожух"},
    {"radioactive_shielding", "Радиационный экран"},
};

}  // namespace

void add_machine_items_rows(Tables& tables) {
  // The row "circuit" is filed as "ampforge:circuit". The overload of by_id that takes a whole
  // table would file the bare key, hence the loop. The string that cat builds lasts only until the
  // call ends, which is long enough, as by_id makes its own copy for the map.
  for (const Row& item : kItems) tables.by_id(cat("ampforge:", item.key), item.russian);
}

}  // namespace hollowdeep::localization
