#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/box.h"

namespace hollowdeep {

class Object;

// Finds objects by where they are. The caller says where each one was filed.
class Grid {
 public:
  void insert(Object& object, Vec3 pos);
  void erase(Object& object, Vec3 pos);
  void move(Object& object, Vec3 from, Vec3 to);
  bool empty() const { return cells_.empty(); }

  // Visits, in no fixed order, every object in the box and some around it. `visit` must leave the grid alone.
  template <class Visit>
  void visit_near(const Box& box, Visit&& visit) const {
    if (cells_.empty()) return;
    const Area wanted{cell_of(box.min), cell_of(box.max)};
    if (wanted.volume() > std::int64_t(cells_.size())) {
      for (const auto& [cell, objects] : cells_)
        if (wanted.contains(cell))
          for (Object* object : objects) visit(*object);
      return;
    }
    for (const NodePos cell : wanted)
      if (const auto found = cells_.find(cell); found != cells_.end())
        for (Object* object : found->second) visit(*object);
  }

 private:
  // Cells are taller than they are wide, because objects spread over the ground.
  static NodePos cell_of(Vec3 pos) {
    const NodePos node = node_at(pos);
    return {node.x >> 3, node.y >> 4, node.z >> 3};
  }

  std::unordered_map<NodePos, std::vector<Object*>, NodePosHash> cells_;  // none is empty
};

}  // namespace hollowdeep
