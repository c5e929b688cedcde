/*
 * Registers Russian names by id for furnaces, chests, beacons and other special blocks of the
 * default mod.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

// By id, without "default:".
constexpr Row kNodes[] = {
    {"furnace", "Каменная печь"},
    {"furnace_active", "Каменная печь"},
    {"desert_furnace", "Печь из пустынного камня"},
    {"desert_furnace_active", "Печь из пустынного камня"},
    {"chest", "Деревянный сундук"},
    {"chest_dungeon", "Сундук подземелья"},
    {"chest_locked", "Сундук с замком"},
    {"shared_chest", "Общий сундук"},
    {"wormhole_chest", "Сундук-червоточина"},
    {"teleport", "Площадка телепорта"},
    {"beacon_off", "Маяк"},
    {"beacon_on", "Маяк"},
    {"spawner", "Спавнер"},
    {"event_node", "Блок события"},
    {"event_node_inv", "Блок события (невидимый)"},
    {"start_dungeon_wall", "Каменная стена"},
    {"secret_start_dungeon_wall", "Потайная каменная стена"},
    {"start_dungeon_floor", "Каменный пол"},
    {"wikki", "Викки"},
};

}  // namespace

void add_containers_rows(Tables& tables) {
  // The prefix is added here, so "furnace" becomes "default:furnace", and a row that already had
  // it would get it twice. Forms of one block, such as "beacon_off" and "beacon_on", have separate
  // ids and so repeat the name.
  for (const auto& [id, name] : kNodes) tables.by_id(cat("default:", id), name);
}

}  // namespace hollowdeep::localization
