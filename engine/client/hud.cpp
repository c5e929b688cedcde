/*
 * Holds the elements under ascending ids; an id isn't used again after its element is removed.
 */
#include "engine/client/hud.h"

namespace hollowdeep {

int Hud::add(HudElement element) {
  elements_.emplace(++last_id_, std::move(element));
  return last_id_;
}

HudElement* Hud::find(int id) { return find_in(elements_, id); }

void Hud::remove(int id) { elements_.erase(id); }

}  // namespace hollowdeep
