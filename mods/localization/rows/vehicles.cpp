/*
 * Names bows, the arrow, the boat, the cart and its rails in Russian by description, and dynamite
 * by id; the two sorts of row go to separate maps, so their order is free.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

constexpr Row kNames[] = {
    {"Arrow", "Стрела"},
    {"Wood Bow", "Деревянный лук"},
    {"Stone Bow", "Каменный лук"},
    {"Steel Bow", "Стальной лук"},
    {"Boat", "Лодка"},
    {"Cart", "Вагонетка"},
    {"Rail", "Рельсы"},
    {"Copper rail", "Медные рельсы"},
    {"Powered rail", "Разгонные рельсы"},
    {"Brake rail", "Тормозные рельсы"},
};

}  // namespace

void add_vehicles_rows(Tables& tables) {
  tables.by_description(kNames);
  tables.by_id("tnt:tnt", "Динамит");
}

}  // namespace hollowdeep::localization
