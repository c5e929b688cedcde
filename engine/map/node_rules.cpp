/*
 * Finds the nodes that callbacks ask for and calls the actions on them. Blocks queued by watch are
 * sorted into each rule's set of positions when a round starts; the round then works through a
 * copy of that set, over several steps if need be. Both rounds and activations first pick cells
 * and then visit them, testing each node again just before its action.
 */
#include "engine/map/node_rules.h"

#include <cmath>

#include "engine/base/events.h"
#include "engine/base/random.h"

namespace hollowdeep {
namespace {

// A round with more visits than this goes on in the following steps.
constexpr std::size_t kVisitsPerStep = 12'000;
// From this chance on, drawing the gaps between lucky cells is cheaper than looking at every cell.
constexpr int kRareChance = 16;

}  // namespace

void NodeRules::add(NodeRule rule) {
  Callback callback{items_.nodes(std::move(rule.nodes)), std::move(rule.action), {}, std::max(rule.chance, 1)};
  if (!rule.neighbours.empty()) callback.neighbours = items_.nodes(std::move(rule.neighbours));
  rules_.push_back({std::move(callback), std::max<Millis>(to_millis(rule.interval), 1)});
  // Forgets what was indexed, so that the next round goes over all blocks again and the new rule
  // learns of those already active.
  indexed_revision_ = 0;
}

void NodeRules::add_activation(NodeSet nodes, Action action, bool first_only) {
  activations_.push_back({.nodes = std::move(nodes), .action = std::move(action), .first_only = first_only});
}

void NodeRules::run_activations(Block& block) {
  const bool woken = std::exchange(block.woken, true);
  // The size is read anew each time, so an activation that an action registers here still runs for
  // this block.
  for (std::size_t i = 0; i < activations_.size(); ++i) {
    if ((woken && activations_[i].first_only) || !block.nodes.holds(activations_[i].nodes)) continue;
    std::vector<Visit> visits;
    pick(activations_[i], block, visits);
    visit(activations_[i], visits);
  }
}

void NodeRules::run(Millis step) {
  for (std::size_t i = 0; i < rules_.size(); ++i) {
    Rule& rule = rules_[i];
    rule.waited += step;
    if (rule.waited >= rule.interval) start_round(rule);
    if (!rule.round.empty()) continue_round(rule, step);
  }
}

void NodeRules::index_changed_blocks() {
  if (std::exchange(indexed_revision_, items_.revision()) != items_.revision())
    for (Block* block : blocks_.within(kAllBlocks)) watch(*block);

  for (const BlockPos pos : changed_) {
    Block* block = blocks_.find(pos);
    if (!block) continue;
    // Cleared so that the next change to the block can queue it again.
    block->awaits_rules = false;
    for (Rule& rule : rules_)
      if (block->nodes.holds(rule.callback.nodes)) rule.blocks.insert(pos);
  }
  changed_.clear();
}

void NodeRules::start_round(Rule& rule) {
  // Keeps the remainder but makes up no missed rounds: with an interval of 1000, a wait of 2300
  // starts one round and leaves 300.
  rule.waited %= rule.interval;
  index_changed_blocks();
  // The index only adds, so blocks that were unloaded, went inactive or lost their nodes are
  // dropped here. One that becomes active again returns through watch.
  std::erase_if(rule.blocks, [&](BlockPos pos) {
    const Block* block = blocks_.find(pos);
    return !block || !block->active || !block->nodes.holds(rule.callback.nodes);
  });
  // Anything left of the last round stays in front and is visited first.
  rule.round.insert(rule.round.end(), rule.blocks.begin(), rule.blocks.end());
}

void NodeRules::continue_round(Rule& rule, Millis step) {
  // Steps until the next round, this one included. With an interval of 1000, steps of 100 and
  // nothing waited that is 10; 25 blocks then need at least 3 now, so 22 may be left.
  const auto steps_left = std::size_t((rule.interval - rule.waited - 1) / std::max<Millis>(step, 1) + 1);
  const std::size_t may_leave = rule.round.size() - (rule.round.size() + steps_left - 1) / steps_left;
  const Callback& callback = rule.callback;

  // All are picked before any is visited, so a node that an action makes or moves waits for the next round.
  std::vector<Visit> visits;
  while (!rule.round.empty() && (visits.size() < kVisitsPerStep || rule.round.size() > may_leave)) {
    const Block* block = blocks_.find(rule.round.front());
    rule.round.pop_front();
    // Spares drawing chances for a block when neither it nor the 26 around it hold a wanted
    // neighbour.
    if (block && block->active && (!callback.neighbours || blocks_around_hold(block->pos, *callback.neighbours)))
      pick(callback, *block, visits);
  }
  visit(callback, visits);
}

void NodeRules::pick(const Callback& callback, const Block& block, std::vector<Visit>& visits) {
  if (callback.chance < kRareChance) {
    for (int cell = 0; cell < kBlockVolume; ++cell)
      if (callback.nodes.contains(block.nodes[cell]) && (callback.chance == 1 || random_.one_in(callback.chance)))
        visits.push_back({&block, cell});
    return;
  }
  // Draws how many cells to skip before the next lucky one, which gives each cell the same chance
  // as a draw of its own. At a chance of 100, a draw of 0.5 skips 68 cells. The cap keeps the
  // conversion to int in range and ends the loop.
  const double log_of_miss = std::log1p(-1.0 / callback.chance);
  const auto gap = [&] { return int(std::min<double>(std::log(1 - random_.real()) / log_of_miss, kBlockVolume)); };
  for (int cell = gap(); cell < kBlockVolume; cell += 1 + gap())
    if (callback.nodes.contains(block.nodes[cell])) visits.push_back({&block, cell});
}

void NodeRules::visit(const Callback& callback, const std::vector<Visit>& visits) {
  for (const Visit& visit : visits) {
    // Read again, because an earlier action in this list may have changed the node or put its
    // block to sleep.
    const Node node = visit.block->nodes[visit.cell];
    const NodePos pos = visit.block->pos_of(visit.cell);
    if (!visit.block->active || !callback.nodes.contains(node) || !within_map(pos)) continue;
    if (callback.neighbours && !has_neighbour(*visit.block, pos, *callback.neighbours)) continue;
    log_.guard("node rule", [&] { callback.action(pos, node); });
  }
}

bool NodeRules::blocks_around_hold(BlockPos centre, const NodeSet& nodes) const {
  for (const BlockPos pos : Area::around(centre, 1)) {
    const Block* block = blocks_.find(pos);
    // A block that isn't loaded counts as full of "ignore", so a rule may ask for that as a
    // neighbour.
    if (block ? block->nodes.holds(nodes) : nodes.contains(kIgnore)) return true;
  }
  return false;
}

bool NodeRules::has_neighbour(const Block& block, NodePos centre, const NodeSet& nodes) const {
  // Away from the block's faces all 26 lie in the block at hand, which needs no looking up.
  const NodePos offset = centre - block.pos.times(kBlockSize);
  const auto inner = [](int v) { return v > 0 && v < kBlockSize - 1; };
  // The block may have left the table through an action since it was picked; then its own cells no
  // longer speak for the map, and the lookups below decide.
  if (inner(offset.x) && inner(offset.y) && inner(offset.z) && within_map(centre - NodePos{1, 1, 1}) &&
      within_map(centre + NodePos{1, 1, 1}) && blocks_.find(block.pos) == &block) {
    for (const NodePos pos : Area::around(centre, 1))
      if (nodes.contains(block.nodes[cell_of(pos)]) && pos != centre) return true;
    return false;
  }
  for (const NodePos pos : Area::around(centre, 1))
    if (nodes.contains(blocks_.node(pos)) && pos != centre) return true;
  return false;
}

}  // namespace hollowdeep
