#pragma once

#include "engine/base/box.h"
#include "engine/base/random.h"

namespace hollowdeep {

// Each stage draws from generators of its own, seeded by place, so that land does not depend on what was made before.
enum class Draws { caves, blobs, decorations, ores, hooks, second_pass };

inline std::uint64_t seed_at(std::uint64_t seed, Draws stage, NodePos place) {
  return mix_seed(mix_seed(mix_seed(mix_seed(seed, int(stage)), place.x), place.y), place.z);
}

// Draws x, then y, then z.
inline NodePos node_in(const Area& area, Random& random) {
  return {random.between(area.min.x, area.max.x), random.between(area.min.y, area.max.y),
          random.between(area.min.z, area.max.z)};
}

// Rounds up as often as the fraction says, so that amounts below 1 still come about.
inline int rounded_at_random(double amount, Random& random) { return int(amount + random.real()); }

}  // namespace hollowdeep
