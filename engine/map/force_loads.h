#pragma once

#include <map>

#include "engine/map/map.h"

namespace hollowdeep {

// How many holders each force-loaded block has, kept in the database.
class ForceLoads {
 public:
  ForceLoads(Database& database, const Log& log);

  const std::map<BlockPos, int>& holders() const { return holders_; }
  void hold(BlockPos pos);
  void release(BlockPos pos);

 private:
  Database& database_;
  std::map<BlockPos, int> holders_;
};

}  // namespace hollowdeep
