#include "mods/default/player/language.h"

namespace hollowdeep {

bool speaks_russian(const Default& d, PlayerName player) { return d.lang.get(player) == "ru"; }

std::string text_for(const Default& d, PlayerName player, Text text) {
  return std::string(speaks_russian(d, player) ? text.ru : text.en);
}

void tell(const Default& d, Player& player, Text text) { player.tell(text_for(d, player, text)); }

void tell_all(const Default& d, Text text) {
  for (Player* player : d.engine.objects.players()) tell(d, *player, text);
}

}  // namespace hollowdeep
