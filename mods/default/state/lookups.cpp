/*
 * Answers questions about a player's state without creating entries, so unknown names count as no,
 * and resets a wearer's status to its defaults.
 */
#include "mods/default/default.h"

namespace hollowdeep {

bool has_got(const Default& d, PlayerName player, std::string_view name) {
  const NameMap<Reached>* reached = d.got.find(player);
  return reached && reached->contains(name);
}

bool has_boon(const Default& d, PlayerName player, std::string_view boon) {
  const PlayerFlags* holders = find_in(d.pchants, boon);
  return holders && holders->has(player);
}

void init_status(Default& d, PlayerName wearer) { d.statuses[wearer] = {}; }

}  // namespace hollowdeep
