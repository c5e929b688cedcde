/*
 * Spawns a ghostly block that looks like the dug node and remembers who dug it. The digger's count
 * goes up only after a successful spawn, so a spot that already has a block, or a failed spawn,
 * costs nothing.
 */
#include "mods/default/functions/ghostly_block.h"

#include "mods/default/default.h"
#include "mods/default/functions/numbers.h"

namespace hollowdeep {
namespace {

constexpr double kSameSpot = 0.1;
constexpr std::size_t kFaces = 6;

void take_look_of(Appearance& appearance, const std::vector<Tile>& tiles) {
  // Without tiles the entity keeps its own look, and size() - 1 below cannot wrap around.
  if (tiles.empty()) return;
  appearance.visual = "cube";
  appearance.textures.clear();
  // The last tile fills the remaining faces: tiles A and B give A, B, B, B, B, B.
  for (std::size_t face = 0; face < std::max(kFaces, tiles.size()); ++face)
    appearance.textures.push_back(tiles[std::min(face, tiles.size() - 1)].image);
}

}  // namespace

void leave_ghostly_block(Default& default_, const Player& digger, NodePos pos, Node dug) {
  Engine& engine = default_.engine;
  if (std::ranges::any_of(engine.objects.within(pos, kSameSpot), as<GhostlyBlock>)) return;
  auto* block = as<GhostlyBlock>(engine.objects.spawn(GhostlyBlock::kName, pos));
  if (!block) return;

  block->destroyer = digger.name();
  block->node = dug;
  take_look_of(block->appearance, engine.items.def(dug).tiles);
  // The first dig of a life is free.
  count_up(default_.g_blocks_count.ensure(digger, -1));
}

}  // namespace hollowdeep
