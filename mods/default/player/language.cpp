/*
 * Chooses between the two texts of a message by the language stored for its reader, so that
 * tell_all can reach each player in their own.
 */
#include "mods/default/player/language.h"

#include "engine/base/letters.h"
#include "engine/server/text_limits.h"

namespace hollowdeep {

// Any stored value but "ru" selects English.
bool speaks_russian(const Default& d, PlayerName player) { return d.lang.get(player) == "ru"; }

std::string text_for(const Default& d, PlayerName player, Text text) {
  return std::string(speaks_russian(d, player) ? text.ru : text.en);
}

void tell(const Default& d, Player& player, Text text) { player.tell(text_for(d, player, text)); }

void tell_all(const Default& d, Text text) {
  for (Player* player : d.engine.objects.players()) tell(d, *player, text);
}

std::optional<std::string> name_to_keep(const Default& d, Player& namer, std::string_view typed) {
  static_assert(kNameLetters == 64, "the message gives the number");
  // The limit applies to the cleaned name: 64 letters pass, 65 do not. A name that is empty after
  // cleaning passes too, so callers must cope with one.
  std::string name = clean_text(typed, Lines::one);
  if (letter_count(name) <= kNameLetters) return name;
  tell(d, namer,
       {.en = "That name is too long: a name may have at most 64 letters.",
        .ru = "Это название слишком длинное: в названии может быть не больше 64 букв."});
  return std::nullopt;
}

}  // namespace hollowdeep
