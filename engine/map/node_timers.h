#pragma once

#include <set>

#include "engine/map/block_table.h"

namespace hollowdeep {

// Runs the timers of the active blocks: block by block in position order, and within a block as they fall due.
class NodeTimers {
 public:
  NodeTimers(const Items& items, const BlockTable& blocks, const Log& log)
      : items_(items), blocks_(blocks), log_(log) {}

  // To be called when a block becomes active or gains a timer.
  void watch(Block& block) {
    if (block.active && !block.timers.empty() && !std::exchange(block.awaits_timers, true)) watched_.insert(block.pos);
  }
  void run(Millis step);

 private:
  std::vector<Block*> advance(Millis step);
  void fire(Block& block, int cell);

  const Items& items_;
  const BlockTable& blocks_;
  const Log& log_;
  std::set<BlockPos> watched_;
};

}  // namespace hollowdeep
