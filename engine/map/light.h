#pragma once

#include "engine/map/block_table.h"

namespace hollowdeep {

// Light is not kept for each node. It is found when asked, by searching outwards from the node for sunlit nodes and
// lamps. A block remembers only where those lie in it, which keeps the search short or spares it altogether.
class Light {
 public:
  Light(const Items& items, const BlockTable& blocks) : items_(items), blocks_(blocks) {}

  std::optional<int> at(NodePos pos, double time_of_day);

  void node_changed(Block& block, Node old, Node node) {
    if (block.lamps || block.sunfall) forget_if_different(block, items_.def(old), items_.def(node));
  }
  // To be called when a block was rewritten, came or went.
  void forget(BlockPos pos);

 private:
  enum class Part { sun, lamps };

  void forget_if_different(Block& block, const NodeDef& old, const NodeDef& def);
  void forget_sunfall_from(BlockPos pos);
  const Sunfall& sunfall(Block& block);
  Glow lamps(Block& block);
  int given_off(Part part, Block& block, NodePos pos);
  std::vector<Glow> glows_reaching(Part part, NodePos pos, int to_beat);
  int brightest(Part part, NodePos start, int at_least);

  const Items& items_;
  const BlockTable& blocks_;
  std::uint32_t revision_ = 0;
};

}  // namespace hollowdeep
