#pragma once

#include "engine/server/engine.h"

namespace hollowdeep {

// Reports a file of the world that could not be read in full, and keeps its text as NAME.bad before it is rewritten.
inline void keep_damaged_file(Engine& engine, std::string_view name, std::string_view text) {
  const std::string copy = cat(name, ".bad");
  const bool kept = engine.save_file(copy, text);
  engine.log.error(cat(name, " is damaged", kept ? "; a copy is kept as " + copy : ""));
}

}  // namespace hollowdeep
