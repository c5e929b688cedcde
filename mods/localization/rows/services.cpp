/*
 * Files Russian names by id for two items, a rules book and a starter chest.
 */
#include "mods/localization/tables.h"

namespace hollowdeep::localization {

void add_services_rows(Tables& tables) {
  tables.by_id("game_rules:rules", "Священная книга правил игры");
  tables.by_id("ruzevavi:chest", "Сундук новичка");
}

}  // namespace hollowdeep::localization
