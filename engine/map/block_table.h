#pragma once

#include <unordered_map>

#include "engine/map/block.h"

namespace hollowdeep {

// The loaded blocks by position. A block that is removed lives on until free_removed(), so a pointer to one may be
// held across a game callback.
class BlockTable {
 public:
  Block* find(BlockPos pos) const {
    Block* recent = recent_[slot_of(pos)];
    return recent && recent->pos == pos ? recent : look_up(pos);
  }
  Block* holding(NodePos pos) const { return within_map(pos) ? find(block_of(pos)) : nullptr; }
  Node node(NodePos pos) const {
    const Block* block = holding(pos);
    return block ? block->nodes[cell_of(pos)] : Node{kIgnore};
  }

  std::size_t size() const { return blocks_.size(); }
  // The loaded blocks among `blocks`, in position order. Costs no more than a pass over all that are loaded.
  std::vector<Block*> within(const Area& blocks) const;
  std::vector<Block*> unsaved() const;  // in no fixed order

  Block& insert(std::unique_ptr<Block> block);
  void remove(BlockPos pos);
  std::size_t free_removed() {  // how many were freed
    const std::size_t count = removed_.size();
    removed_.clear();
    return count;
  }

 private:
  static int slot_of(BlockPos pos) { return cell_of(pos); }  // wraps every 16 blocks, as cells do every 16 nodes
  Block* look_up(BlockPos pos) const;

  std::unordered_map<BlockPos, std::unique_ptr<Block>, NodePosHash> blocks_;
  // Blocks less than 16 apart never share a slot, so work around one place seldom reaches the hash table.
  mutable std::array<Block*, kBlockVolume> recent_{};
  std::vector<std::unique_ptr<Block>> removed_;
};

inline constexpr Area kAllBlocks = blocks_of(kWholeMap);

// The blocks of the map that cover an area. Throws std::length_error when it is larger than kMaxAreaVolume.
std::vector<BlockPos> blocks_covering(const Area& area);
void check_volume(const Area& area);

}  // namespace hollowdeep
