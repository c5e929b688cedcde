/*
 * Works out which nodes liquid must change, without writing them itself. Disturbed cells are
 * marked in their block, and the block joins a queue. step() gives queued blocks their turns, in
 * which take_turn() gathers the nodes around the marks, asks LiquidLaws what each should become
 * and returns the differences. Marks go back into the block when a change has to wait for its
 * beat, or for land that is not loaded.
 */
#include "engine/map/liquid_flow.h"

#include <algorithm>

namespace hollowdeep {
namespace {

// Compared only between turns, so the last turn of a step may overshoot it.
constexpr std::size_t kMarksPerStep = 4096;
constexpr NodePos kSelfAndFaces[] = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
constexpr NodePos kSelfAndOutlets[] = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

// Positions in or within two nodes of a block, each once, in the order they were added.
class NearbyNodes {
 public:
  explicit NearbyNodes(const Block& block) : corner_(area_of(block.pos).grown(2).min) {}

  void add(NodePos pos) {
    const NodePos offset = pos - corner_;
    if (!std::exchange(added_[(offset.z * kSide + offset.y) * kSide + offset.x], true)) list_.push_back(pos);
  }
  std::vector<NodePos> take() { return std::move(list_); }

 private:
  // A mark wakes liquid one node away, which can run one node further. That is 2 on either side of
  // the 16.
  static constexpr int kSide = kBlockSize + 4;

  NodePos corner_;
  std::array<bool, kSide * kSide * kSide> added_{};
  std::vector<NodePos> list_;
};

}  // namespace

void LiquidFlow::block_arrived(Block& block) {
  for (const NodePos offset : kSelfAndFaces)
    if (Block* near = blocks_.find(block.pos + offset); near && near->disturbed) enqueue(*near);
}

std::vector<LiquidFlow::Change> LiquidFlow::step(Millis step) {
  now_ += step;
  std::vector<Change> changes;
  if (queue_.empty()) return changes;
  laws_.refresh();
  // The count is fixed at the start, so a block that queues itself again in its turn waits for the
  // next step.
  for (std::size_t turns = queue_.size(), work = 0; turns > 0 && work < kMarksPerStep; --turns) {
    Block* block = blocks_.find(queue_.front());
    queue_.pop_front();
    if (block && block->awaits_flow) work += take_turn(*block, changes);
  }
  return changes;
}

// Gives the number of marks dealt with.
std::size_t LiquidFlow::take_turn(Block& block, std::vector<Change>& changes) {
  // Taken out first, because wait_for_land() and disturb() may put new marks into this same block.
  const std::unique_ptr<CellSet> marked = std::move(block.disturbed);
  block.awaits_flow = false;
  if (!marked || !can_flow_around(block)) return 1;
  block.unsaved = true;

  const Millis last_turn = block.last_flow;
  const std::vector<int> cells = marked->list();
  bool waits = false;
  for (const NodePos pos : nodes_in_question(block, cells)) {
    const Node old = blocks_.node(pos), node = laws_.settled(pos);
    const LiquidLaws::Traits& was = laws_.traits(old.id);
    if (was.is_liquid()) wait_for_land(pos);
    if (node.id == old.id && node.param2 == old.param2) continue;
    // Each liquid moves on the beats of its pace.
    const Millis pace = (was.is_liquid() ? was : laws_.traits(node.id)).pace;
    // A beat passes when the quotient changes. At a pace of 200, a block queued at 350 may move at
    // 450 (1 becomes 2), but one queued at 410 may not (2 and 2).
    if (now_ / pace != last_turn / pace)
      changes.push_back({pos, node, !was.is_liquid() && old.id != kAir});
    else
      waits = true;
  }
  // The whole set goes back, since it is not known which mark led to the waiting node. Queueing
  // also sets last_flow to now.
  if (waits) disturb(block, *marked);
  return cells.size();
}

bool LiquidFlow::can_flow_around(const Block& block) const {
  bool liquid = false, room = false;
  for (const NodePos offset : kSelfAndFaces) {
    const Block* near = blocks_.find(block.pos + offset);
    if (!near) {
      // Land that is not loaded might take liquid, so the marks must not be dropped on its
      // account.
      room = true;
      continue;
    }
    for (const BlockNodes::Kind kind : near->nodes.kinds()) {
      liquid |= laws_.traits(kind.id).is_liquid();
      room |= laws_.traits(kind.id).may_change();
    }
  }
  return liquid && room;
}

// A mark wakes the liquid at it and beside it, and woken liquid may change itself or what it can run into.
std::vector<NodePos> LiquidFlow::nodes_in_question(const Block& block, const std::vector<int>& cells) {
  NearbyNodes woken(block), in_question(block);
  for (const int cell : cells) {
    const NodePos mark = block.pos_of(cell);
    // A source may not change, so it never comes into question, and take_turn() would not leave
    // this mark for it.
    if (laws_.traits_at(mark).role == LiquidLaws::Role::source) wait_for_land(mark);
    for (const NodePos offset : kSelfAndFaces) woken.add(mark + offset);
  }
  for (const NodePos pos : woken.take()) {
    if (!laws_.traits_at(pos).is_liquid()) continue;
    for (const NodePos offset : kSelfAndOutlets)
      if (laws_.traits_at(pos + offset).may_change()) in_question.add(pos + offset);
  }
  return in_question.take();
}

// Leaves a mark without asking for a turn: the block gets one when its neighbour arrives.
void LiquidFlow::wait_for_land(NodePos pos) {
  if (!laws_.borders_unloaded(pos)) return;
  // The position must be in a loaded block, which need not be the one whose turn it is.
  Block& block = *blocks_.holding(pos);
  marks(block).insert(cell_of(pos));
  block.unsaved = true;
}

}  // namespace hollowdeep
