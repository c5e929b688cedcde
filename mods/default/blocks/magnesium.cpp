/*
 * Turns one stone near a vanished diamond ore into magnesium, if a deeply buried one turns up.
 * leave_magnesium draws a random box around the ore, and find_buried_stone sweeps it plane by
 * plane along x, holding three planes at a time to count the stones around each candidate.
 */
#include "mods/default/blocks/magnesium.h"

#include "engine/server/engine.h"

namespace hollowdeep {
namespace {

constexpr int kReachSideways = 50;
constexpr int kReachUpAndDown = 5;
constexpr int kBuriedAbove = 20;  // stones among the 27 nodes around one, itself included

// Which nodes of one x plane are stone. The search keeps three, so that it reads each node once.
class StonePlane {
 public:
  StonePlane(const Map& map, ContentId stone, const Area& area, int x)
      : corner_(area.min), height_(area.size().y), cells_(std::size_t(height_ * area.size().z)) {
    for (int z = area.min.z; z <= area.max.z; ++z)
      for (int y = area.min.y; y <= area.max.y; ++y) cells_[index(y, z)] = map.get({x, y, z}).id == stone;
  }

  bool is_stone(int y, int z) const { return cells_[index(y, z)]; }

  // Counts a 3 by 3 patch, so y and z must lie at least one inside the area the plane was read
  // from.
  int count_around(int y, int z) const {
    int count = 0;
    for (int row = z - 1; row <= z + 1; ++row) count += is_stone(y - 1, row) + is_stone(y, row) + is_stone(y + 1, row);
    return count;
  }

 private:
  // Cells run along y first, then z, both counted from the lowest corner.
  std::size_t index(int y, int z) const { return std::size_t((z - corner_.z) * height_ + y - corner_.y); }

  NodePos corner_;
  // Must stay declared before cells_, whose size is computed from it.
  int height_;
  std::vector<std::uint8_t> cells_;
};

Area draw_search_area(Random random, NodePos ore) {
  Area area{ore, ore};
  for (const auto& [axis, reach] : {std::pair{0, kReachSideways}, {1, kReachUpAndDown}, {2, kReachSideways}}) {
    // Each side gets its own draw, so the ore is seldom in the middle: draws of 10 and 30 give x
    // from -10 to +30 around it.
    area.min[axis] -= random.between(0, reach);
    area.max[axis] += random.between(0, reach);
  }
  return area;
}

}  // namespace

std::optional<NodePos> find_buried_stone(const Map& map, const Area& area) {
  const ContentId stone = map.items().id("default:stone");
  // One node wider on every side, so that counting around a stone at the edge stays within the
  // plane.
  const auto plane = [&](int x) { return StonePlane(map, stone, area.grown(1), x); };

  StonePlane behind = plane(area.min.x - 1), here = plane(area.min.x);
  for (int x = area.min.x; x <= area.max.x; ++x) {
    StonePlane ahead = plane(x + 1);
    for (int z = area.min.z; z <= area.max.z; ++z) {
      for (int y = area.max.y; y >= area.min.y; --y) {
        if (!here.is_stone(y, z)) continue;
        // The three patches make up the 27 nodes, so a stone needs at least 20 others among its 26
        // neighbours.
        if (behind.count_around(y, z) + here.count_around(y, z) + ahead.count_around(y, z) > kBuriedAbove)
          return NodePos{x, y, z};
      }
    }
    // Moves the window one step along x: here becomes behind and ahead becomes here, without
    // reading the map again.
    behind = std::exchange(here, std::move(ahead));
  }
  return std::nullopt;
}

void leave_magnesium(Engine& engine, NodePos ore) {
  // Without the magnesium node there is nothing to place, so the search is skipped.
  if (!engine.items.find_node("nether:magnesium")) return;
  if (const auto spot = find_buried_stone(engine.map, draw_search_area(engine.clock_seeded_random(), ore)))
    engine.map.set(*spot, "nether:magnesium", kMagnesiumYieldsDust);
}

}  // namespace hollowdeep
