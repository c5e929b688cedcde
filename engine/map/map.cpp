/*
 * Carries out the operations on the map by finding the block that holds a position and passing the
 * work to the parts of State. Where no block is loaded, writes do nothing and reads give a neutral
 * answer. Metadata records may be shared between nodes, so the methods that write them first make
 * sure that the record belongs to one node alone, or put a new one in its place. The run methods,
 * update_blocks() and end_step() drive the work that goes on by itself.
 */
#include "engine/map/map.h"

#include "engine/base/events.h"
#include "engine/map/map_state.h"

namespace hollowdeep {
// State receives this map before state_ is set, so its constructor must not call methods that go
// through state_.
Map::Map(const Items& items, Database& database, const Clock& clock, Random& random, const Log& log)
    : items_(items), state_(std::make_unique<State>(*this, database, clock, random, log)) {}

// Defined here because destroying the unique_ptr needs the complete State.
Map::~Map() = default;

// Nodes

Node Map::get(NodePos pos) const { return state_->blocks.node(pos); }

bool Map::is(NodePos pos, std::string_view node) const {
  const std::string& here = name(pos);
  return here == node || here == items_.resolve(node);
}

bool Map::is_loaded(NodePos pos) const { return state_->blocks.holding(pos); }

bool Map::set(NodePos pos, Node node) {
  State& state = *state_;
  Block* block = state.blocks.holding(pos);
  if (!block || node.id == kIgnore) return false;

  // Copied, because after_destruct is given this node once it has been overwritten.
  const Node old = block->nodes[cell_of(pos)];
  const NodeDef &old_def = items_.def(old), &new_def = items_.def(node);
  // on_destruct runs while the old node, its metadata and its timer are still in place; the other
  // two actions run after the write.
  if (old_def.on_destruct) {
    state.log.guard("destruct action", [&] { old_def.on_destruct(pos); });
    // The action may have changed what is loaded, so the pointer from before cannot be relied on.
    // If the block is gone, nothing is written.
    block = state.blocks.holding(pos);
    if (!block) return false;
  }
  state.erase_meta_and_timer(*block, cell_of(pos));
  state.write(*block, pos, node);
  if (old_def.after_destruct) state.log.guard("post-removal action", [&] { old_def.after_destruct(pos, old); });
  if (new_def.on_construct) state.log.guard("construct action", [&] { new_def.on_construct(pos); });
  return true;
}

// Unlike set(), this runs no actions and leaves metadata and timer where they are.
bool Map::swap(NodePos pos, Node node) {
  Block* block = state_->blocks.holding(pos);
  if (!block || node.id == kIgnore) return false;
  state_->write(*block, pos, node);
  return true;
}

std::optional<int> Map::light(NodePos pos, std::optional<double> time_of_day) const {
  return state_->light.at(pos, time_of_day.value_or(state_->clock.time_of_day()));
}

void Map::recompute_light(const Area& area) {
  // Nothing is worked out here: forgetting is enough, as light is found again when next asked for.
  for (const Block* block : state_->blocks.within(blocks_of(area))) state_->light.forget(block->pos);
}

// Meta

NodeMeta& Map::meta(NodePos pos) {
  State& state = *state_;
  using Lent = NodeMeta::Lent;
  Block* block = state.blocks.holding(pos);
  if (!block) {
    // The caller still gets a record to write to, but no block holds it, so what is written there
    // is lost.
    auto nowhere = std::make_shared<NodeMeta>(items_);
    state.lend(nowhere, Lent::to_write);
    return *nowhere;
  }
  const int cell = cell_of(pos);
  // Marked now, because later writes through the reference pass by the map unseen.
  block->unsaved = true;
  const std::shared_ptr<NodeMeta>* held = block->metas.find(cell);
  // A record is the node's own when only its block, and the list of those lent out, hold it.
  if (held && (*held)->lending_.lent == Lent::to_write) return **held;
  const Lent lent = held ? (*held)->lending_.lent : Lent::no;
  // A record lent for reading has a use count of 2, for the block and the list, and one not lent
  // has 1. Any further owner, such as last_written, raises the count and forces a copy.
  if (held && lent != Lent::to_read_let_go && block->metas.holders(cell) == 1 &&
      held->use_count() == 1 + long(lent != Lent::no)) {
    state.lend(*held, Lent::to_write);
    return **held;
  }
  // What a caller holds of a shared one stays valid to the end of the step, even if the others let go of it.
  auto own = held ? std::make_shared<NodeMeta>(**held) : std::make_shared<NodeMeta>(items_);
  state.lend(own, Lent::to_write);
  block->metas.put(cell, own);
  return *own;
}

const NodeMeta& Map::read_meta(NodePos pos) const {
  const Block* block = state_->blocks.holding(pos);
  const std::shared_ptr<NodeMeta>* meta = block ? block->metas.find(cell_of(pos)) : nullptr;
  // Nodes without metadata all read the same record, which is not lent out.
  if (!meta) return state_->no_meta;
  state_->lend(*meta, NodeMeta::Lent::to_read);
  return **meta;
}

void Map::set_meta_text(NodePos pos, std::string_view key, std::string_view value) {
  State& state = *state_;
  Block* block = state.blocks.holding(pos);
  if (!block) return;
  const int cell = cell_of(pos);
  const std::shared_ptr<NodeMeta>* held = block->metas.find(cell);
  // Text that is already there, or an empty value where there is no record, leaves the block
  // unmarked.
  if (held ? (*held)->get(key) == value : value.empty()) return;
  block->unsaved = true;
  // Someone holds a reference to write through, so the change must go into that very record to be
  // seen there.
  if (held && (*held)->lending_.lent == NodeMeta::Lent::to_write) return (*held)->set(key, value);

  // Remembers the last change as a step from one record to another. When 100 nodes without
  // metadata get the same key and value in a row, the first makes a record and the other 99 share
  // it.
  State::LastWritten& last = state.last_written;
  const std::shared_ptr<NodeMeta> from = held ? *held : nullptr;
  // Comparing `from` by pointer is sound because last_written keeps the old record alive, so its
  // address cannot be used again. A result since lent for writing has become one node's own and
  // may not be shared.
  if (!last.to || last.from != from || last.key != key || last.value != value ||
      last.to->lending_.lent == NodeMeta::Lent::to_write) {
    auto written = from ? std::make_shared<NodeMeta>(*from) : std::make_shared<NodeMeta>(items_);
    written->set(key, value);
    last = {from, std::move(written), std::string(key), std::string(value)};
  }
  // Clearing the last text leaves no record behind rather than an empty one.
  if (last.to->empty()) return state.erase_meta(*block, cell);
  block->metas.put(cell, last.to);
}

void Map::erase_meta(NodePos pos) {
  if (Block* block = state_->blocks.holding(pos)) state_->erase_meta(*block, cell_of(pos));
}

void Map::share_meta(NodePos pos, const SharedMeta& meta) {
  Block* block = state_->blocks.holding(pos);
  if (!block) return;
  // The record is shared, not copied; meta() and set_meta_text() make a copy when one of its nodes
  // is to change.
  block->metas.put(cell_of(pos), meta.meta_);
  block->unsaved = true;
}

std::optional<SharedMeta> Map::meta_to_share(NodePos pos) const {
  const Block* block = state_->blocks.holding(pos);
  const std::shared_ptr<NodeMeta>* meta = block ? block->metas.find(cell_of(pos)) : nullptr;
  if (!meta || (*meta)->empty()) return std::nullopt;
  // One that a caller may still write through is the node's own, and is shared only as a copy.
  if ((*meta)->lending_.lent == NodeMeta::Lent::to_write) return SharedMeta(NodeMeta(**meta));
  return SharedMeta(*meta);
}

void Map::erase_meta_and_timers(const Area& area, const std::function<bool(NodePos)>& which) {
  for (Block* block : state_->blocks.within(blocks_of(area))) {
    // The cells are gathered first, because erasing alters the very containers that are walked
    // here. The set also visits a cell with both metadata and a timer just once.
    CellSet cells;
    block->metas.for_each([&](int cell, const auto&) { cells.insert(cell); });
    for (const BlockTimers::Timer& timer : block->timers.all()) cells.insert(timer.cell);
    for (const int cell : cells.list())
      if (const NodePos pos = block->pos_of(cell); area.contains(pos) && (!which || which(pos)))
        state_->erase_meta_and_timer(*block, cell);
  }
}

// Timers, rules and liquids

void Map::start_timer(NodePos pos, double timeout, double elapsed) {
  Block* block = state_->blocks.holding(pos);
  if (!block) return;
  block->timers.start(cell_of(pos), to_millis(timeout), to_millis(elapsed));
  block->unsaved = true;
  state_->timers.watch(*block);
}

void Map::stop_timer(NodePos pos) {
  if (Block* block = state_->blocks.holding(pos)) state_->stop_timer(*block, cell_of(pos));
}

std::optional<TimerState> Map::timer(NodePos pos) const {
  const Block* block = state_->blocks.holding(pos);
  const BlockTimers::Timer* timer = block ? block->timers.find(cell_of(pos)) : nullptr;
  // Tells a node without a timer, or one that is not loaded, from a timer with nothing elapsed.
  if (!timer) return std::nullopt;
  return TimerState{to_seconds(timer->timeout), to_seconds(block->timers.elapsed(*timer))};
}

void Map::register_rule(NodeRule rule) { state_->rules.add(std::move(rule)); }

void Map::on_activation(std::vector<std::string> nodes, std::function<void(NodePos pos, Node node)> action) {
  state_->rules.add_activation(items_.nodes(std::move(nodes)), std::move(action), false);
}

void Map::on_first_activation(NodeSet nodes, std::function<void(NodePos pos, Node node)> action) {
  state_->rules.add_activation(std::move(nodes), std::move(action), true);
}

void Map::run_timers(Millis step) { state_->timers.run(step); }

void Map::run_rules(Millis step) { state_->rules.run(step); }

void Map::run_liquids(Millis step) {
  // step() has judged all the changes before the first is written, so none of them sees the result
  // of another.
  for (const LiquidFlow::Change& change : state_->liquids.step(step)) {
    Block* block = state_->blocks.holding(change.pos);
    if (!block) continue;
    // Has to come before the write, as what was kept for the washed-away node does not belong to
    // the liquid.
    if (change.washes_away) state_->erase_meta_and_timer(*block, cell_of(change.pos));
    state_->write(*block, change.pos, change.node);
  }
}

// Loading

void Map::load(const Area& area) { state_->store.bring_in(blocks_covering(area)); }

void Map::force_load(NodePos pos) {
  if (!within_map(pos)) return;
  // The hold is taken before the block is brought in, and load() covers the whole block around the
  // node.
  state_->active.force_load(block_of(pos));
  load(pos);
}

void Map::release_force_load(NodePos pos) {
  if (within_map(pos)) state_->active.release_force_load(block_of(pos));
}

void Map::delete_area(const Area& area) {
  // Whole blocks go, even if the area touches only one node of them. An area that is too large
  // throws here, before anything is deleted.
  for (const BlockPos pos : blocks_covering(area)) {
    state_->active.drop(pos);
    state_->store.erase(pos);
    state_->tell(state_->listener.deleted, pos);
  }
}

bool Map::is_active(NodePos pos) const {
  const Block* block = state_->blocks.holding(pos);
  return block && block->active;
}

void Map::set_source(BlockSource* source) { state_->store.set_source(source); }

bool Map::is_generated(BlockPos block) const { return state_->store.is_generated(block); }

void Map::insert_generated(BlockPos block, std::span<const Node> cells) {
  state_->store.insert_generated(block, cells);
}

void Map::set_listener(BlockListener listener) { state_->listener = std::move(listener); }

void Map::update_blocks(std::span<const BlockPos> players, std::span<const Area> kept, bool unload_now) {
  // Which blocks are active is settled first, so that unloading and saving go by the present
  // players and kept areas.
  state_->active.update(players, kept);
  if (unload_now) state_->store.unload_unheld();
  state_->store.unload_expired();
  state_->store.save_some_quiet();
}

void Map::end_step() { state_->end_step(); }

void Map::save() { state_->store.save(); }

std::size_t Map::loaded_blocks() const { return state_->blocks.size(); }

std::size_t Map::active_blocks() const { return state_->active.count(); }

Map::Intake Map::intake() const { return state_->store.intake(); }

}  // namespace hollowdeep
