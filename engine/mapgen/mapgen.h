#pragma once

#include "engine/base/events.h"
#include "engine/map/map.h"

namespace hollowdeep {

// Makes new land. It installs itself as the map's source.
class Mapgen final : public BlockSource {
 public:
  Mapgen(Map& map, const Log& log, std::uint64_t seed, bool flat);
  ~Mapgen() override;

  // Called by the server after the first step, so that no chunk hook runs before it.
  void start();
  // Where a new player's feet go.
  Vec3 start_position();

  void generate(Map& map, std::span<const BlockPos> wanted) override;
};

}  // namespace hollowdeep
