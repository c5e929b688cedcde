/*
 * Keeps the loaded blocks in a hash table with an array of recent finds in front of it, and turns
 * areas of nodes into lists of block positions. look_up() fills the array on a hit and remove()
 * clears the slot.
 */
#include "engine/map/block_table.h"

#include <algorithm>
#include <stdexcept>

namespace hollowdeep {

std::vector<Block*> BlockTable::within(const Area& blocks) const {
  std::vector<Block*> found;
  // Takes the cheaper way: 8 positions against 500 loaded blocks cost 8 lookups, not a pass over
  // 500.
  if (blocks.volume() <= std::int64_t(size())) {
    for (const BlockPos pos : blocks)
      if (Block* block = find(pos)) found.push_back(block);
  } else {
    for (const auto& [pos, block] : blocks_)
      if (blocks.contains(pos)) found.push_back(block.get());
  }
  // The walk over the hash table gives no fixed order, so position order comes from here.
  std::ranges::sort(found, {}, &Block::pos);
  return found;
}

std::vector<Block*> BlockTable::unsaved() const {
  std::vector<Block*> found;
  for (const auto& [pos, block] : blocks_)
    if (block->unsaved) found.push_back(block.get());
  return found;
}

Block& BlockTable::insert(std::unique_ptr<Block> block) {
  const BlockPos pos = block->pos;
  // emplace() keeps a block that already stands at this position, so the result may not be the
  // block passed in.
  return *blocks_.emplace(pos, std::move(block)).first->second;
}

void BlockTable::remove(BlockPos pos) {
  if (auto entry = blocks_.extract(pos)) removed_.push_back(std::move(entry.mapped()));
  // A removed block still has its position, so find() would go on giving it out from this slot.
  recent_[slot_of(pos)] = nullptr;
}

Block* BlockTable::look_up(BlockPos pos) const {
  const auto* block = find_in(blocks_, pos);
  return block ? recent_[slot_of(pos)] = block->get() : nullptr;
}

void check_volume(const Area& area) {
  // In floating point, because the sides of a wild area multiply to more than any integer holds.
  double volume = 1;
  // Both ends are inclusive, hence the + 1. An inverted side counts as 0, so that two of them
  // cannot multiply to a positive volume.
  for (int axis = 0; axis < 3; ++axis) volume *= std::max(0.0, double(area.max[axis]) - area.min[axis] + 1);
  if (volume > kMaxAreaVolume) throw std::length_error(cat("The area holds more than ", kMaxAreaVolume, " nodes."));
}

std::vector<BlockPos> blocks_covering(const Area& area) {
  const Area inside = area.clipped_to(kWholeMap);
  if (inside.empty()) return {};
  // Whole blocks count: a wide sheet one node thick takes sixteen times its volume to hold.
  const Area blocks = blocks_of(inside);
  check_volume({area_of(blocks.min).min, area_of(blocks.max).max});
  std::vector<BlockPos> positions;
  for (const BlockPos pos : blocks) positions.push_back(pos);
  return positions;
}

}  // namespace hollowdeep
