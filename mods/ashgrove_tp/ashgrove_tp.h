#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::ashgrove_tp {

// A texture pack. Pictures are only names to this engine, so there is nothing to load.
struct AshgroveTp {
  explicit AshgroveTp(Engine& engine) { engine.log.print("[OK] Ashgrove TP loaded"); }
};

}  // namespace hollowdeep::ashgrove_tp
