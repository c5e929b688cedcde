/*
 * Asks the engine for room first and, where there is none, both records the refusal in
 * `quiet_outcome` and tells the rider why in her own language.
 */
#include "mods/default/player/getting_off.h"

#include "mods/default/player/language.h"

namespace hollowdeep {

bool may_get_off(const Default& d, Player& rider) {
  if (d.engine.objects.has_room_to_get_off(rider)) return true;
  constexpr Text kNoRoom{.en = "There is no room to get off here. Ride on to open ground.",
                         .ru = "Здесь негде сойти. Доберитесь до открытого места."};
  rider.quiet_outcome = "there is no room to get off here";
  tell(d, rider, kNoRoom);
  return false;
}

}  // namespace hollowdeep
