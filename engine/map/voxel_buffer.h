#pragma once

#include <span>
#include <vector>

#include "engine/map/map.h"

namespace hollowdeep {

// A copy of part of the map, for bulk edits. Writing it back runs no action and leaves meta and timers alone.
class VoxelBuffer {
 public:
  // Widens the area to whole blocks, loads or generates them and reads them. Throws std::length_error when the area is
  // larger than kMaxAreaVolume.
  VoxelBuffer(Map& map, const Area& area);
  // Covers the widened area with one node, and neither loads nor reads anything.
  VoxelBuffer(const Area& area, Node filler);

  const Area& area() const { return area_; }
  std::span<Node> cells() { return cells_; }  // in Area's order
  std::span<const Node> cells() const { return cells_; }
  std::size_t y_stride() const { return std::size_t(area_.size().x); }
  std::size_t z_stride() const { return y_stride() * std::size_t(area_.size().y); }

  // These three need a position inside area().
  std::size_t index(NodePos p) const {
    return std::size_t(p.x - area_.min.x) + std::size_t(p.y - area_.min.y) * y_stride() +
           std::size_t(p.z - area_.min.z) * z_stride();
  }
  Node& operator[](NodePos p) { return cells_[index(p)]; }
  Node operator[](NodePos p) const { return cells_[index(p)]; }

  // Outside the buffer these read "ignore" and write nothing.
  Node get(NodePos p) const { return area_.contains(p) ? (*this)[p] : Node{kIgnore}; }
  void set(NodePos p, Node node) {
    if (area_.contains(p)) (*this)[p] = node;
  }
  void fill(const Area& area, Node node);

  // Loads or generates what it covers. A cell that holds "ignore" leaves the map's node as it is.
  void write_to(Map& map) const;

 private:
  Area area_;
  std::vector<Node> cells_;
};

}  // namespace hollowdeep
