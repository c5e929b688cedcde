#pragma once

#include <deque>
#include <set>

#include "engine/map/block_table.h"

namespace hollowdeep {

// Runs the periodic node callbacks and the activation callbacks, each in registration order. A rule visits blocks in
// position order and the nodes of a block in Area's order. Its round takes one step, unless there are so many nodes
// that it is better spread over the interval.
class NodeRules {
 public:
  using Action = std::function<void(NodePos pos, Node node)>;

  NodeRules(const Items& items, const BlockTable& blocks, Random& random, const Log& log)
      : items_(items), blocks_(blocks), random_(random), log_(log) {}

  void add(NodeRule rule);
  void add_activation(NodeSet nodes, Action action, bool first_only);

  // To be called when a block becomes active or its nodes change.
  void watch(Block& block) {
    if (block.active && !std::exchange(block.awaits_rules, true)) changed_.push_back(block.pos);
  }
  void run_activations(Block& block);
  void run(Millis step);

 private:
  struct Visit {
    const Block* block;
    int cell;
  };

  struct Callback {
    NodeSet nodes;
    Action action;
    std::optional<NodeSet> neighbours{};
    int chance = 1;
    bool first_only = false;  // for an activation: the first one after the block was loaded
  };

  struct Rule {
    Callback callback;
    Millis interval;
    Millis waited = 0;
    std::set<BlockPos> blocks{};   // every active block that holds one of the nodes, and some that no longer do
    std::deque<BlockPos> round{};  // those still to be visited in this interval
  };

  void index_changed_blocks();
  void start_round(Rule& rule);
  void continue_round(Rule& rule, Millis step);
  void pick(const Callback& callback, const Block& block, std::vector<Visit>& visits);
  void visit(const Callback& callback, const std::vector<Visit>& visits);
  bool blocks_around_hold(BlockPos centre, const NodeSet& nodes) const;
  bool has_neighbour(const Block& block, NodePos centre, const NodeSet& nodes) const;

  const Items& items_;
  const BlockTable& blocks_;
  Random& random_;
  const Log& log_;
  // Deques, because an action may register another callback while it runs.
  std::deque<Rule> rules_;
  std::deque<Callback> activations_;
  std::vector<BlockPos> changed_;
  std::uint32_t indexed_revision_ = 0;
};

}  // namespace hollowdeep
