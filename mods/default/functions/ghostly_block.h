#pragma once

#include "engine/objects/entity.h"

namespace hollowdeep {

struct Default;

// What a dig leaves in the node's place for ghosts to find. The ghost unit registers an entity of this kind under
// kName; without that unit, digs leave nothing.
class GhostlyBlock : public Entity {
 public:
  static constexpr std::string_view kName = "ghosts:ghostly_block";

  // These are set just after on_activate, and so are the appearance's `textures` and `visual` if the node has tiles.
  std::string destroyer;
  Node node;

  std::string when_it_has_a_box() const override {
    return "a ghostly block has a box only while a ghost is within 5 nodes of it; come closer as a ghost";
  }
};

// Leaves one and counts it in `g_blocks_count`, unless one already floats there.
void leave_ghostly_block(Default& default_, const Player& digger, NodePos pos, Node dug);

}  // namespace hollowdeep
