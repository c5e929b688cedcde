#pragma once

#include "engine/server/engine.h"

namespace hollowdeep::zupanes {

// Gives panels the shape that fits their neighbours. A position is examined at most once in a step.
class Joining {
 public:
  explicit Joining(Engine& engine);

  // Reshapes the panels up to two nodes from `pos`, the one there included.
  void refresh_around(NodePos pos) const;

 private:
  bool update_pane(NodePos pos) const;
  bool claim(NodePos pos) const;
  int solid_sides(NodePos pos) const;

  Engine& engine_;
  NodeSet solid_;
};

}  // namespace hollowdeep::zupanes
