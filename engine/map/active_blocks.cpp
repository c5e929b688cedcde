#include "engine/map/active_blocks.h"

#include <algorithm>

namespace hollowdeep {
namespace {

// Both are in position order.
std::vector<BlockPos> without(const auto& positions, const auto& others) {
  std::vector<BlockPos> rest;
  std::ranges::set_difference(positions, others, std::back_inserter(rest));
  return rest;
}

// Into position order without repeats. The blocks of the map are sorted as keys that pack their coordinates, which
// compare far quicker than the positions do.
void sort_unique(std::vector<BlockPos>& positions) {
  constexpr int kBits = 21;
  constexpr int kOffset = 1 << (kBits - 1);
  constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
  if (!std::ranges::all_of(positions, [](BlockPos pos) { return kAllBlocks.contains(pos); })) {
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return;
  }
  std::vector<std::uint64_t> keys;
  keys.reserve(positions.size());
  for (const BlockPos pos : positions)
    keys.push_back(std::uint64_t(pos.x + kOffset) << 2 * kBits | std::uint64_t(pos.y + kOffset) << kBits |
                   std::uint64_t(pos.z + kOffset));
  std::ranges::sort(keys);
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  positions.clear();
  for (const std::uint64_t key : keys)
    positions.push_back(
        {int(key >> 2 * kBits) - kOffset, int(key >> kBits & kMask) - kOffset, int(key & kMask) - kOffset});
}

}  // namespace

ActiveBlocks::ActiveBlocks(const BlockTable& blocks, BlockStore& store, Database& database, const Log& log,
                           Watcher watcher)
    : blocks_(blocks), store_(store), force_loads_(database, log), watcher_(std::move(watcher)) {}

void ActiveBlocks::force_load(BlockPos pos) {
  force_loads_.hold(pos);
  settled_ = false;
}

void ActiveBlocks::release_force_load(BlockPos pos) {
  force_loads_.release(pos);
  settled_ = false;
}

void ActiveBlocks::update(std::span<const BlockPos> players, std::span<const Area> kept) {
  if (settled_ && std::ranges::equal(players, players_) && std::ranges::equal(kept, kept_)) return;
  players_.assign(players.begin(), players.end());
  kept_.assign(kept.begin(), kept.end());
  // Set first, because the callbacks below may force-load or delete blocks and so call for another update.
  settled_ = true;
  hold(wanted(kLoadedRange));
  activate(wanted(kActiveRange));
}

void ActiveBlocks::drop(BlockPos pos) {
  deactivate(pos);
  std::erase(held_, pos);
  settled_ = false;
}

// In position order.
std::vector<BlockPos> ActiveBlocks::wanted(int player_range) const {
  std::vector<BlockPos> positions;
  for (const BlockPos player : std::set(players_.begin(), players_.end()))
    for (const BlockPos pos : Area::around(player, player_range).clipped_to(kAllBlocks)) positions.push_back(pos);
  for (const Area& area : kept_) std::ranges::copy(blocks_covering(area), std::back_inserter(positions));
  for (const auto& [pos, holders] : force_loads_.holders()) positions.push_back(pos);
  sort_unique(positions);
  return positions;
}

// Only what has changed is touched: when one player of many moves on, that is a small part of the whole.
void ActiveBlocks::hold(std::vector<BlockPos> positions) {
  const std::vector<BlockPos> added = without(positions, held_);
  store_.bring_in(added);
  for (const BlockPos pos : without(held_, positions)) {
    Block* block = blocks_.find(pos);
    if (!block) continue;
    block->held = false;
    store_.linger(*block);
  }

  std::vector<BlockPos> missing;  // to be tried again
  for (const BlockPos pos : added) {
    if (Block* block = blocks_.find(pos))
      block->held = true;
    else
      missing.push_back(pos);
  }
  held_ = without(positions, missing);
}

void ActiveBlocks::activate(const std::vector<BlockPos>& positions) {
  for (const BlockPos pos : without(active_, positions)) deactivate(pos);

  // All are marked before any is announced, so that what wakes in one block finds its neighbours active.
  std::vector<Block*> woken;
  std::vector<BlockPos> now_active;
  for (const BlockPos pos : without(positions, active_)) {
    Block* block = blocks_.find(pos);
    if (!block || !block->held) continue;
    block->active = true;
    now_active.push_back(pos);
    woken.push_back(block);
  }
  std::vector<BlockPos> merged;
  merged.reserve(active_.size() + now_active.size());
  std::ranges::merge(active_, now_active, std::back_inserter(merged));
  active_ = std::move(merged);
  for (Block* block : woken)
    if (block->active) watcher_.activated(*block);
}

void ActiveBlocks::deactivate(BlockPos pos) {
  const auto found = std::ranges::lower_bound(active_, pos);
  if (found == active_.end() || *found != pos) return;
  active_.erase(found);
  blocks_.find(pos)->active = false;
  watcher_.deactivated(pos);
}

}  // namespace hollowdeep
