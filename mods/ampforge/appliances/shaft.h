#pragma once

#include "mods/ampforge/ampforge.h"

namespace hollowdeep::ampforge {

inline constexpr std::string_view kMiningPipe = "ampforge:mining_pipe";
// On a pipe that a miner laid: the player who placed that miner, in whose stead it digs.
inline constexpr std::string_view kLaidFor = "laid_for";

// The pipes that hang from a miner. They are nodes like any other, so the shaft is found anew each time. It is made of
// the pipes that the miner laid and those that its placer laid: a pipe of anyone else's ends it, so that nobody else
// can lead the miner to dig where they like in its placer's stead.
class Shaft {
 public:
  Shaft(Ampforge& a, NodePos miner);

  // The last pipe, or the miner when none of its own touches it. The walk goes down first, so that pipes laid
  // beside a working miner do not take it away from the shaft that it is digging.
  NodePos current_pos() const;
  // Digs one node: towards an ore within `radius` of the last pipe, else down. Reaching the ore pulls the shaft back.
  // False, with nothing done, where the land is not loaded or the node is one that the player who placed the miner
  // could not dig there by hand.
  bool advance(int radius);
  // Every pipe of the shaft goes back into its slot. Pipes of anyone else's stay where they are, with all beyond them.
  void pull_pipes();

 private:
  // `unrecorded` is a pipe that a miner laid before pipes kept a record of it, or that no player laid.
  enum class Pipe { none, own, unrecorded };

  Pipe pipe_at(NodePos pos) const;
  static bool leads_on(Pipe from, NodePos way, Pipe to);
  std::optional<NodePos> ore_beside(NodePos end, int radius) const;
  bool may_dig(NodePos pos) const;
  void dig(NodePos pos);
  void eject_item(const ItemStack& stack);

  Ampforge& a_;
  const NodePos miner_;
  Map& map_ = a_.map;
  const ContentId pipe_ = a_.items.id(kMiningPipe);
  const std::string placer_;
};

}  // namespace hollowdeep::ampforge
