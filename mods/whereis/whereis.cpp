/*
 * Adds the /whereis command, which tells the caller another connected player's position and
 * distance, in English or Russian.
 */
#include "mods/whereis/whereis.h"

#include "mods/default/functions/numbers.h"
#include "mods/default/player/language.h"

namespace hollowdeep::whereis {
namespace {

void locate(const Default& default_, Player& caller, std::string_view param) {
  const std::string_view name = trimmed(param);
  const Player* target = default_.engine.objects.player(name);
  if (!target) return caller.tell(cat(name, " isn't online!"));

  // The target's position is rounded down before measuring, but the caller's is not, so the
  // distance is to the printed point. The cast then drops the fraction: 5.9 is told as 5.
  const Vec3 there = floored(target->pos());
  const int away = int(distance(caller.pos(), there));
  // The Russian noun changes with the number's ending, so it is chosen apart from the sentence.
  const std::string_view metres = get_last_digit(away) == 1 ? " метре отсуда." : " метрах отсуда.";
  tell(default_, caller,
       {.en = cat(name, " now's at ", format_pos(there), ". It's within ", away, " meters."),
        .ru = cat(name, " сейчас в точке ", format_pos(there), ". Это примерно в ", away, metres)});
}

}  // namespace

Whereis::Whereis(Engine& engine, Default& default_) {
  engine.commands.add("whereis", {"<playername>",
                                  "Tells you the distance to the player",
                                  {"whereis"},
                                  std::bind_front(locate, std::cref(default_))});
  engine.log.print("[OK] Whereis loaded");
}

}  // namespace hollowdeep::whereis
