#pragma once

#include "mods/rodi/rodi.h"

namespace hollowdeep::throwing {

inline constexpr std::string_view kArrow = "throwing:arrow";

// Bows, which shoot the same arrows as skeletons do.
class Throwing {
 public:
  Throwing(Engine& engine, Default& default_, rodi::Rodi& rodi);
};

// Nothing shoots this arrow any more, but older worlds may hold some in flight.
void register_legacy_arrow(Default& default_);

}  // namespace hollowdeep::throwing
