#pragma once

#include "mods/ampforge/ampforge.h"

namespace hollowdeep::ampforge {

inline constexpr std::string_view kMiningPipe = "ampforge:mining_pipe";

// The pipes that hang from a miner. They are nodes like any other, so the shaft is found anew each time.
class Shaft {
 public:
  Shaft(Ampforge& a, NodePos miner) : a_(a), miner_(miner) {}

  // The last pipe, or the miner when none touches it.
  NodePos current_pos() const;
  // Digs one node: towards an ore within `radius` of the last pipe, else down. Reaching the ore pulls the shaft back.
  // False, with nothing done, where the land is not loaded, the node is one that the player who placed the miner
  // could not dig there by hand, or the last pipe is one that another player laid.
  bool advance(int radius);
  // Every pipe that is connected to the miner, whoever laid it, goes back into its slot.
  void pull_pipes();

 private:
  std::optional<NodePos> ore_beside(NodePos end, int radius) const;
  bool may_dig(NodePos end, NodePos pos) const;
  void dig(NodePos pos);
  void eject_item(const ItemStack& stack);

  Ampforge& a_;
  const NodePos miner_;
  Map& map_ = a_.map;
  const ContentId pipe_ = a_.items.id(kMiningPipe);
};

}  // namespace hollowdeep::ampforge
