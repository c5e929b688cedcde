#pragma once

#include <deque>

#include "engine/map/liquid_laws.h"

namespace hollowdeep {

// Finds the liquid that has to move. A changed node is only marked as disturbed in its block, which is cheap and is
// stored with it; the blocks then take turns to have the liquid around their marks looked at.
class LiquidFlow {
 public:
  struct Change {
    NodePos pos;
    Node node;
    bool washes_away;  // something other than air or liquid stood there
  };

  LiquidFlow(const Items& items, const BlockTable& blocks) : blocks_(blocks), laws_(items, blocks) {}

  void disturb(Block& block, int cell) {
    marks(block).insert(cell);
    enqueue(block);
  }
  void disturb(Block& block, const CellSet& cells) {
    marks(block).insert(cells);
    enqueue(block);
  }
  // Takes up the marks that were stored with the block, and those that waited for it next door.
  void block_arrived(Block& block);

  // What is to be written in this step. All of it follows from the map as it stands, so no direction is favoured.
  std::vector<Change> step(Millis step);

 private:
  static CellSet& marks(Block& block) {
    if (!block.disturbed) block.disturbed = std::make_unique<CellSet>();
    return *block.disturbed;
  }
  void enqueue(Block& block) {
    if (std::exchange(block.awaits_flow, true)) return;
    block.last_flow = now_;
    queue_.push_back(block.pos);
  }

  std::size_t take_turn(Block& block, std::vector<Change>& changes);
  bool can_flow_around(const Block& block) const;
  std::vector<NodePos> nodes_in_question(const Block& block, const std::vector<int>& cells);
  void wait_for_land(NodePos pos);

  const BlockTable& blocks_;
  LiquidLaws laws_;
  std::deque<BlockPos> queue_;
  Millis now_ = 0;
};

}  // namespace hollowdeep
