#pragma once

#include "mods/default/default.h"
#include "mods/default/functions/surface.h"

namespace hollowdeep::zuvillages {

// Small villages: in about one new chunk in twenty, and wherever a player types "/village".
class Villages {
 public:
  Villages(Engine& engine, Default& default_);

  // On the square of 51 nodes that reaches from `origin` towards +x and +z. It loads nothing.
  void build(NodePos origin, int buildings);

  std::string blueprint_folder;

 private:
  void consider_chunk(const Area& chunk);
  void build_at_player(const Player& player);
  int draw_size();

  Default& default_;
  const ForcedSurface surface_;
  Random seeded_;                   // decides which chunks get a village, its size and what its chests hold
  std::optional<int> turn_marker_;  // the axis that the latest path took, whichever village that was in
};

}  // namespace hollowdeep::zuvillages
