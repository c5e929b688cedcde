#pragma once

#include "engine/map/active_blocks.h"
#include "engine/map/light.h"
#include "engine/map/liquid_flow.h"
#include "engine/map/node_rules.h"
#include "engine/map/node_timers.h"

namespace hollowdeep {

// The parts of the map, and the places where each hears of what the others do.
struct Map::State {
  State(Map& map, Database& database, const Clock& clock, Random& random, const Log& log);

  // Every single node is written through here.
  void write(Block& block, NodePos pos, Node node) {
    const int cell = cell_of(pos);
    const Node old = block.nodes[cell];
    if (bits_of(old) == bits_of(node)) return;
    block.nodes.set(cell, node);
    block.unsaved = true;
    light.node_changed(block, old, node);
    rules.watch(block);
    liquids.disturb(block, cell);
    if (listener.changed) listener.changed({pos, pos});
  }
  void overwrite(Block& block, CellWindow<const Node> cells);
  void erase_meta(Block& block, int cell);
  void erase_meta_and_timer(Block& block, int cell) {
    if (!block.metas.empty()) erase_meta(block, cell);
    if (block.timers.find(cell)) stop_timer(block, cell);
  }
  void stop_timer(Block& block, int cell);
  void block_arrived(Block& block);
  void block_activated(Block& block);
  void tell(const std::function<void(BlockPos)>& hearer, BlockPos pos) const;

  const Clock& clock;
  const Log& log;
  BlockListener listener;
  BlockTable blocks;
  BlockStore store;
  ActiveBlocks active;
  NodeTimers timers;
  NodeRules rules;
  Light light;
  LiquidFlow liquids;
  const NodeMeta no_meta;
  std::vector<std::shared_ptr<NodeMeta>> loose_metas;  // of no node, but a caller may hold them until the step ends
};

}  // namespace hollowdeep
