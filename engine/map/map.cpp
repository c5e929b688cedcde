#include "engine/map/map.h"

#include "engine/base/events.h"
#include "engine/map/map_state.h"

namespace hollowdeep {
namespace {

using Metas = decltype(Block::metas);

// The record of the block's nearest node with meta before or after `entry`, where that is equal to `meta`; else `meta`.
std::shared_ptr<NodeMeta> like_neighbours(const Metas& metas, Metas::const_iterator entry,
                                          const std::shared_ptr<NodeMeta>& meta) {
  for (const auto near : {std::next(entry), entry == metas.begin() ? metas.end() : std::prev(entry)})
    if (near != metas.end() && (near->second == meta || *near->second == *meta)) return near->second;
  return meta;
}

}  // namespace

Map::Map(const Items& items, Database& database, const Clock& clock, Random& random, const Log& log)
    : items_(items), state_(std::make_unique<State>(*this, database, clock, random, log)) {}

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

  const Node old = block->nodes[cell_of(pos)];
  const NodeDef &old_def = items_.def(old), &new_def = items_.def(node);
  if (old_def.on_destruct) {
    state.log.guard("destruct action", [&] { old_def.on_destruct(pos); });
    block = state.blocks.holding(pos);
    if (!block) return false;
  }
  state.erase_meta_and_timer(*block, cell_of(pos));
  state.write(*block, pos, node);
  if (old_def.after_destruct) state.log.guard("post-removal action", [&] { old_def.after_destruct(pos, old); });
  if (new_def.on_construct) state.log.guard("construct action", [&] { new_def.on_construct(pos); });
  return true;
}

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
  for (const Block* block : state_->blocks.within(blocks_of(area))) state_->light.forget(block->pos);
}

// Meta

NodeMeta& Map::meta(NodePos pos) {
  Block* block = state_->blocks.holding(pos);
  std::shared_ptr<NodeMeta>& meta = block ? block->metas[cell_of(pos)] : state_->loose_metas.emplace_back();
  if (!meta) {
    meta = std::make_shared<NodeMeta>(items_);
  } else if (meta.use_count() > 1) {
    // What a caller holds of the shared one stays valid to the end of the step, even if the others let go of it.
    state_->loose_metas.push_back(std::exchange(meta, std::make_shared<NodeMeta>(*meta)));
  }
  if (block) block->unsaved = true;
  return *meta;
}

const NodeMeta& Map::read_meta(NodePos pos) const {
  const Block* block = state_->blocks.holding(pos);
  const auto* meta = block ? hollowdeep::find_in(block->metas, cell_of(pos)) : nullptr;
  return meta ? **meta : state_->no_meta;
}

void Map::erase_meta(NodePos pos) {
  if (Block* block = state_->blocks.holding(pos)) state_->erase_meta(*block, cell_of(pos));
}

void Map::share_meta(NodePos pos, const SharedMeta& meta) {
  Block* block = state_->blocks.holding(pos);
  if (!block) return;
  const auto [entry, is_new] = block->metas.try_emplace(cell_of(pos));
  if (!is_new) state_->loose_metas.push_back(std::move(entry->second));
  entry->second = like_neighbours(block->metas, entry, meta.meta_);
  block->unsaved = true;
}

std::optional<SharedMeta> Map::meta_to_share(NodePos pos) const {
  const Block* block = state_->blocks.holding(pos);
  const auto* meta = block ? hollowdeep::find_in(block->metas, cell_of(pos)) : nullptr;
  if (!meta || (*meta)->empty()) return std::nullopt;
  return SharedMeta(*meta);
}

void Map::erase_meta_and_timers(const Area& area, const std::function<bool(NodePos)>& which) {
  for (Block* block : state_->blocks.within(blocks_of(area))) {
    CellSet cells;
    for (const auto& [cell, meta] : block->metas) cells.insert(cell);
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
  if (!timer) return std::nullopt;
  return TimerState{to_seconds(timer->timeout), to_seconds(block->timers.elapsed(*timer))};
}

void Map::register_rule(NodeRule rule) { state_->rules.add(std::move(rule)); }

void Map::on_activation(std::vector<std::string> nodes, std::function<void(NodePos pos, Node node)> action) {
  state_->rules.add_activation(std::move(nodes), std::move(action));
}

void Map::run_timers(Millis step) { state_->timers.run(step); }

void Map::run_rules(Millis step) { state_->rules.run(step); }

void Map::run_liquids(Millis step) {
  for (const LiquidFlow::Change& change : state_->liquids.step(step)) {
    Block* block = state_->blocks.holding(change.pos);
    if (!block) continue;
    if (change.washes_away) state_->erase_meta_and_timer(*block, cell_of(change.pos));
    state_->write(*block, change.pos, change.node);
  }
}

// Loading

void Map::load(const Area& area) { state_->store.bring_in(blocks_covering(area)); }

void Map::force_load(NodePos pos) {
  if (!within_map(pos)) return;
  state_->active.force_load(block_of(pos));
  load(pos);
}

void Map::release_force_load(NodePos pos) {
  if (within_map(pos)) state_->active.release_force_load(block_of(pos));
}

void Map::delete_area(const Area& area) {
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
  state_->active.update(players, kept);
  if (unload_now) state_->store.unload_unheld();
  state_->store.unload_expired();
  state_->store.save_some_quiet();
}

void Map::end_step() {
  state_->loose_metas.clear();
  state_->blocks.free_removed();
}

void Map::save() { state_->store.save(); }

std::size_t Map::loaded_blocks() const { return state_->blocks.size(); }

std::size_t Map::active_blocks() const { return state_->active.count(); }

}  // namespace hollowdeep
