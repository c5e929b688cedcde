#include "mods/default/state/records.h"

namespace hollowdeep {

HudElement Waypoint::hud_element() const {
  return {.kind = HudElement::Kind::waypoint, .name = name, .text = text, .number = number, .world_pos = world_pos};
}

}  // namespace hollowdeep
