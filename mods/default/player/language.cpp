#include "mods/default/player/language.h"

#include "engine/base/letters.h"
#include "engine/server/text_limits.h"

namespace hollowdeep {

bool speaks_russian(const Default& d, PlayerName player) { return d.lang.get(player) == "ru"; }

std::string text_for(const Default& d, PlayerName player, Text text) {
  return std::string(speaks_russian(d, player) ? text.ru : text.en);
}

void tell(const Default& d, Player& player, Text text) { player.tell(text_for(d, player, text)); }

void tell_all(const Default& d, Text text) {
  for (Player* player : d.engine.objects.players()) tell(d, *player, text);
}

bool fits_as_name(const Default& d, Player& namer, std::string_view name) {
  static_assert(kNameLetters == 64, "the message gives the number");
  if (letter_count(name) <= kNameLetters) return true;
  tell(d, namer,
       {.en = "That name is too long: a name may have at most 64 letters.",
        .ru = "Это название слишком длинное: в названии может быть не больше 64 букв."});
  return false;
}

}  // namespace hollowdeep
