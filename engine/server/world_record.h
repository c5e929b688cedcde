#pragma once

#include <optional>

#include "engine/base/clock.h"

namespace hollowdeep {

class Database;

// What the database keeps of the world as a whole.
struct WorldRecord {
  std::uint64_t seed = 0;
  bool flat = false;
  Millis now = 0;
  double time_of_day = 0.3;
};

// Nothing for a new world. Throws StorageError when the record is damaged.
std::optional<WorldRecord> read_world_record(const Database& database);
void write_world_record(Database& database, const WorldRecord& record);

}  // namespace hollowdeep
