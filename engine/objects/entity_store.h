#pragma once

#include <set>

#include "engine/base/events.h"
#include "engine/map/map.h"

namespace hollowdeep {

struct StoredEntity {
  std::string name, static_data;
  int hp = 0;
  Vec3 pos, velocity;
  double yaw = 0;
  std::optional<Millis> left_at;  // unset in the copy of one that is still in the world
};

// The entities of each block in the database. A list that cannot be read is reported and left as it is, and the block's
// later entities go to a spare record beside it.
class EntityStore {
 public:
  EntityStore(Database& database, const Clock& clock, const Log& log);

  std::vector<StoredEntity> read(BlockPos block);                      // all have `left_at`
  void write(BlockPos block, std::span<const StoredEntity> entities);  // only after read()
  void erase(BlockPos block);

  // Vouches that the copies without `left_at` still hold, so that they need not be written again for their date alone.
  void confirm_copies();

 private:
  std::string encode(std::span<const StoredEntity> entities) const;
  std::vector<StoredEntity> decode(std::string_view bytes, BlockPos block) const;
  Millis end_of_run(Millis start) const;

  Database& database_;
  const Clock& clock_;
  const Log& log_;
  const Millis run_start_;
  std::set<BlockPos> damaged_, damaged_spares_, spares_;
};

}  // namespace hollowdeep
