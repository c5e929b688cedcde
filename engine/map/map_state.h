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
    ++churn;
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
  // Keeps the record to the end of the step, for the reference handed out.
  void lend(const std::shared_ptr<NodeMeta>& meta, NodeMeta::Lent how);
  void end_step();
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
  std::vector<std::shared_ptr<NodeMeta>> lent;  // records that a caller may hold until the step ends
  // The record that the last single value written gave a node, from the record it had, so that a run of nodes given
  // the same value shares it without making a copy for each.
  struct LastWritten {
    std::shared_ptr<NodeMeta> from, to;
    std::string key, value;
  } last_written;
  // Roughly how many nodes, records and blocks have been written or let go of since memory was last given back.
  std::size_t churn = 0;
  // The least that the allocator has held free since then: what it holds beyond that was freed since, and is still
  // the process's.
  std::size_t least_free = 0;
};

}  // namespace hollowdeep
