#pragma once

#include "engine/map/block_metas.h"
#include "engine/map/block_nodes.h"
#include "engine/map/block_timers.h"

namespace hollowdeep {

// Bounds the nodes of a block that give light: none lies outside the area, and none is brighter.
struct Glow {
  Area area{};
  int strength = 0;
};

// Where sunlight falls straight into a block.
struct Sunfall {
  std::array<std::uint8_t, kBlockSize * kBlockSize> depths{};  // for each column, the lit cells from the top down
  Glow glow;
};

// A loaded block, with what each part of the map keeps about it.
struct Block {
  explicit Block(BlockPos pos) : pos(pos) {}

  NodePos pos_of(int cell) const { return pos.times(kBlockSize) + offset_of(cell); }

  const BlockPos pos;

  // Stored
  BlockNodes nodes;
  BlockMetas metas;
  BlockTimers timers;
  std::unique_ptr<CellSet> disturbed;  // cells that changed, and whose liquid has yet to answer

  bool unsaved = false;
  bool active = false;
  bool woken = false;  // has been active since it was loaded
  bool held = false;   // near a player, kept or force-loaded
  bool awaits_expiry = false;
  Millis keep_until = 0;

  bool awaits_timers = false;
  bool awaits_rules = false;
  bool awaits_flow = false;
  Millis last_flow = 0;

  // Worked out when light is asked for
  std::optional<Glow> lamps;
  std::unique_ptr<Sunfall> sunfall;
};

}  // namespace hollowdeep
