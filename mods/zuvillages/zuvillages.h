#pragma once

#include "mods/default/default.h"
#include "mods/default/functions/surface.h"

namespace hollowdeep {
struct Chunk;
}

namespace hollowdeep::zuvillages {

// Small villages: in about one new chunk in twenty, and wherever a player types "/village".
class Villages {
 public:
  Villages(Engine& engine, Default& default_);

  // On the square of 51 nodes that reaches from `origin` towards +x and +z. It loads nothing. `layout` chooses the
  // buildings, their places and the turns of the paths; `loot` fills the chests.
  void build(NodePos origin, int buildings, Random& layout, Random& loot);

  std::string blueprint_folder;

 private:
  void consider_chunk(const Chunk& chunk);
  void build_at_player(const Player& player);

  Default& default_;
  const ForcedSurface surface_;
  Random seeded_;  // the size of a village that a player asks for, and what its chests hold
};

}  // namespace hollowdeep::zuvillages
