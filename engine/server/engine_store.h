#pragma once

#include "engine/mapgen/mapgen.h"
#include "engine/server/delayed_calls.h"
#include "engine/server/engine.h"
#include "engine/server/world_record.h"
#include "engine/storage/database.h"

namespace hollowdeep {

// The part of the engine that only the server reaches.
struct Engine::Store {
  Store(WorldFolder& folder, const WorldOptions& options, const Log& log);

  Database database;
  WorldRecord world;
  std::unique_ptr<Mapgen> mapgen;
  DelayedCalls delayed_calls;
  Millis step_length = 100;
  bool file_write_failed = false;
};

}  // namespace hollowdeep
