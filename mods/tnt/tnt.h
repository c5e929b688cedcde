#pragma once

#include "mods/rodi/rodi.h"

namespace hollowdeep::tnt {

// TNT, and the explosion that it shares with the mobs' fire-balls.
class Tnt {
 public:
  Tnt(Engine& engine, Default& default_, rodi::Rodi& rodi);
};

// Hurts and throws what is within twice `power`, lights the TNT there and breaks nodes. It is all charged to
// `effector`; without one, nothing is hurt or lit.
void boom(Default& default_, Vec3 pos, Object* effector, double power);

}  // namespace hollowdeep::tnt
