#include "mods/ampforge/ampforge.h"

#include "mods/ampforge/framework/screens.h"
#include "mods/ampforge/framework/slots.h"

namespace hollowdeep::ampforge {

Ampforge::Ampforge(Engine& engine, Default& default_)
    : engine(engine), default_(default_), common_spec(make_common_spec()) {
  register_slot_rules(*this);

  engine.log.print("[OK] Ampforge 2 loaded");
}

}  // namespace hollowdeep::ampforge
