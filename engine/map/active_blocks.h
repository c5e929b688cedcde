#pragma once

#include "engine/map/block_store.h"
#include "engine/map/force_loads.h"

namespace hollowdeep {

// Decides which blocks are held in memory and which of those are active.
class ActiveBlocks {
 public:
  static constexpr int kActiveRange = 2, kLoadedRange = 3;

  struct Watcher {
    std::function<void(Block&)> activated;
    std::function<void(BlockPos)> deactivated;
  };

  ActiveBlocks(const BlockTable& blocks, BlockStore& store, Database& database, const Log& log, Watcher watcher);

  std::size_t count() const { return active_.size(); }
  void force_load(BlockPos pos);
  void release_force_load(BlockPos pos);
  void update(std::span<const BlockPos> players, std::span<const Area> kept);
  // For a block about to be deleted. If it is still wanted, the next update brings it back.
  void drop(BlockPos pos);

 private:
  std::vector<BlockPos> wanted(int player_range) const;
  void hold(std::vector<BlockPos> positions);
  void activate(const std::vector<BlockPos>& positions);
  void deactivate(BlockPos pos);

  const BlockTable& blocks_;
  BlockStore& store_;
  ForceLoads force_loads_;
  Watcher watcher_;
  std::vector<BlockPos> players_;
  std::vector<Area> kept_;
  bool settled_ = false;
  std::vector<BlockPos> held_;
  std::vector<BlockPos> active_;  // in position order
};

}  // namespace hollowdeep
