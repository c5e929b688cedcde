/*
 * Names machines by description and cables by id. One row by description is enough for a machine,
 * while a cable has a separate id for each of its 64 shapes, so add_machines_rows spells those ids
 * out from a table of cable families.
 */
#include <bitset>

#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

constexpr Row kMachines[] = {
    {"Generator", "Генератор"},
    {"Solar panel", "Солнечная панель"},
    {"Watermill", "Водяная мельница"},
    {"Geothermal Generator", "Геотермальный генератор"},
    {"Windmill", "Ветряк"},
    {"BatBox", "Энергохранитель"},
    {"MFE Unit", "Накопитель МФЭ"},
    {"MFS Unit", "Накопитель МФС"},
    {"LV Transformer", "Трансформатор НН"},
    {"MV Transformer", "Трансформатор СН"},
    {"HV Transformer", "Трансформатор ВН"},
    {"Electric furnace", "Электропечь"},
    {"Macerator", "Дробилка"},
    {"Extractor", "Экстрактор"},
    {"compressor", "Компрессор"},
    {"recycler", "Утилизатор"},
    {"Overclock", "Ускоритель"},
    {"Halt", "Стопор"},
    {"Fan", "Вентилятор"},
    {"Air Compressor", "Воздушный компрессор"},
    {"Mobile Solar Panel", "Переносная солнечная панель"},
};

// By family.
constexpr Row kCables[] = {
    {"copper_cable0", "Медный провод"},
    {"copper_cable1", "Изолированный медный провод"},
    {"gold_cable0", "Золотой провод"},
    {"gold_cable1", "Изолированный золотой провод"},
    {"gold_cable2", "Золотой провод с двойной изоляцией"},
    {"tin_cable0", "Оловянный провод"},
    {"hv_cable0", "Высоковольтный провод"},
    {"hv_cable1", "Изолированный высоковольтный провод"},
    {"hv_cable2", "Высоковольтный провод с двойной изоляцией"},
    {"hv_cable3", "Высоковольтный провод с тройной изоляцией"},
    {"glass_fiber_cable", "Стекловолоконный провод"},
    {"detector_cable_off", "Провод-детектор"},
    {"detector_cable_on", "Провод-детектор под током"},
    {"splitter_cable", "Провод-разветвитель"},
};

}  // namespace

// Cable ids end in six binary digits, which std::bitset<6> prints with their leading zeros: shape
// 5 becomes "000101", and copper_cable0 gets the id "ampforge:copper_cable0_000101". With 14
// families that makes 896 rows, and a family added to kCables brings 64 more.
void add_machines_rows(Tables& tables) {
  tables.by_description(kMachines);
  // A cable that melts may drop in whatever shape it had.
  for (const Row& cable : kCables)
    for (int shape = 0; shape < 64; ++shape)
      tables.by_id(cat("ampforge:", cable.key, '_', std::bitset<6>(shape).to_string()), cable.russian);
}

}  // namespace hollowdeep::localization
