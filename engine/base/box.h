/*
 * Defines two axis-aligned shapes: a box in real coordinates, and a cuboid of whole nodes that can
 * be grown, moved, clipped and walked with a range-based for. An area is empty when its max lies
 * below its min on some axis, which is how clipping reports that nothing is shared. volume() and
 * the iterators allow for that, but size() does not, so ask empty() before relying on a size.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/vec.h"

namespace hollowdeep {

// An axis-aligned box, relative to a node's centre or an object's position.
struct Box {
  Vec3 min, max;

  constexpr Box moved(Vec3 by) const { return {min + by, max + by}; }
  friend constexpr bool operator==(const Box&, const Box&) = default;
};

inline constexpr Box kFullCube{{-0.5, -0.5, -0.5}, {0.5, 0.5, 0.5}};

// A cuboid of nodes, both corners included. Iteration runs x fastest, then y, then z.
struct Area {
  NodePos min, max;

  // Takes opposite corners in any order, so the result is never empty: (3, 0, 5) and (1, 2, 5)
  // give (1, 0, 5) to (3, 2, 5).
  static constexpr Area between(NodePos a, NodePos b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
            {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
  }
  static constexpr Area around(NodePos centre, int radius) { return Area{centre, centre}.grown(radius); }

  // A negative `by` shrinks the area and may leave it empty.
  constexpr Area grown(int by) const { return {min - NodePos{by, by, by}, max + NodePos{by, by, by}}; }
  constexpr Area moved(NodePos by) const { return {min + by, max + by}; }
  constexpr NodePos size() const { return max - min + NodePos{1, 1, 1}; }
  constexpr bool empty() const { return max.x < min.x || max.y < min.y || max.z < min.z; }
  // The first factor is widened so that the whole product is taken in 64 bits: 2000^3 is already 8
  // billion.
  constexpr std::int64_t volume() const { return empty() ? 0 : std::int64_t{size().x} * size().y * size().z; }
  constexpr bool contains(NodePos p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  // Empty when the two do not meet.
  constexpr Area clipped_to(const Area& other) const {
    // Areas apart give a max below a min: 0 to 4 clipped to 6 to 9 becomes 6 to 4.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y), std::max(min.z, other.min.z)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y), std::min(max.z, other.max.z)}};
  }
  friend constexpr bool operator==(const Area&, const Area&) = default;

  struct Iterator {
    NodePos at, min, max;

    constexpr NodePos operator*() const { return at; }
    // Comparing z is enough against end(), as z passes max.z only after the last node. Two
    // iterators in the same z layer also count as equal, so this serves only for a loop to the
    // end.
    constexpr bool operator!=(const Iterator& other) const { return at.z != other.at.z; }
    constexpr Iterator& operator++() {
      if (++at.x <= max.x) return *this;
      at.x = min.x;
      if (++at.y <= max.y) return *this;
      at.y = min.y;
      ++at.z;
      return *this;
    }
  };
  constexpr Iterator begin() const { return {min, min, max}; }
  // An empty area ends at the z where it begins, so its loop does not run at all.
  constexpr Iterator end() const { return {{min.x, min.y, empty() ? min.z : max.z + 1}, min, max}; }
};

inline constexpr Area kWholeMap = Area::around({}, kMapLimit);

}  // namespace hollowdeep
