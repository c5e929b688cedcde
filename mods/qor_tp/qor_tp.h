#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::qor_tp {

// A texture pack. Pictures are only names to this engine, so there is nothing to load.
struct QorTp {
  explicit QorTp(Engine& engine) { engine.log.print("[OK] QOR TP loaded"); }
};

}  // namespace hollowdeep::qor_tp
