#include "mods/default/state/records.h"

namespace hollowdeep {

// The name may have been kept by an older world, before names were cleaned where they come in.
HudElement Waypoint::hud_element() const {
  return {.kind = HudElement::Kind::waypoint,
          .name = clean_text(name, Lines::one),
          .text = clean_text(text, Lines::several),
          .number = number,
          .world_pos = world_pos};
}

}  // namespace hollowdeep
