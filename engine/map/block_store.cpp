/*
 * Brings blocks into the table of loaded blocks and takes them out again. bring_in tries the
 * database first and hands what was never stored to generate; both ways end in admit, which queues
 * the block's expiry and then tells the watcher. unload_expired works through that queue, sparing
 * held blocks and saving changed ones before they leave. A block that fails to load is remembered
 * as damaged, and no new land replaces it until erase clears the mark.
 */
#include "engine/map/block_store.h"

#include <algorithm>
#include <tuple>

#include "engine/base/events.h"
#include "engine/map/block_format.h"
#include "engine/storage/database.h"

namespace hollowdeep {

BlockStore::BlockStore(Map& map, BlockTable& blocks, Database& database, const Clock& clock, const Log& log,
                       Watcher watcher)
    : map_(map), blocks_(blocks), database_(database), clock_(clock), log_(log), watcher_(std::move(watcher)) {}

bool BlockStore::is_generated(BlockPos pos) const {
  return blocks_.find(pos) || damaged_.contains(pos) || database_.has_block(Database::Layer::nodes, pos);
}

void BlockStore::insert_generated(BlockPos pos, std::span<const Node> cells) {
  if (cells.size() != 1 && cells.size() != kBlockVolume) throw std::invalid_argument("not a block's worth of nodes");
  if (!kAllBlocks.contains(pos) || is_generated(pos)) return;
  auto block = std::make_unique<Block>(pos);
  block->nodes.assign(cells);
  block->unsaved = true;
  admit(std::move(block));
}

void BlockStore::bring_in(std::span<const BlockPos> positions) {
  std::vector<BlockPos> fresh;
  for (const BlockPos pos : positions) {
    if (Block* block = blocks_.find(pos))
      linger(*block);
    else if (!damaged_.contains(pos) && !load_stored(pos))
      fresh.push_back(pos);
  }
  // generate must not run inside itself, so positions that turn up fresh meanwhile are passed over
  // and have to be asked for again.
  if (!fresh.empty() && !generating_) generate(std::move(fresh));
}

void BlockStore::linger(Block& block) {
  block.keep_until = clock_.now() + kLinger;
  // No second entry is queued while awaits_expiry is set. A block queued for 30000 and renewed at
  // 20000 keeps that entry, and unload_expired puts it back for 50000 when it comes up.
  if (!std::exchange(block.awaits_expiry, true)) expiries_.emplace(block.keep_until, block.pos);
}

void BlockStore::unload_expired() {
  while (!expiries_.empty() && expiries_.top().first <= clock_.now()) {
    Block* block = blocks_.find(expiries_.top().second);
    expiries_.pop();
    if (!block) continue;
    if (block->held)
      block->awaits_expiry = false;
    else if (block->keep_until > clock_.now())
      expiries_.emplace(block->keep_until, block->pos);
    else
      unload(*block);
  }
}

void BlockStore::unload_unheld() {
  for (Block* block : blocks_.within(kAllBlocks))
    if (!block->held) unload(*block);
}

void BlockStore::erase(BlockPos pos) {
  database_.erase_block(Database::Layer::nodes, pos);
  database_.erase_block(Database::Layer::entities, pos);
  // Otherwise bring_in would go on passing over this position.
  damaged_.erase(pos);
  blocks_.remove(pos);
  watcher_.left(pos);
}

void BlockStore::save() {
  for (Block* block : blocks_.unsaved()) save(*block);
  quiet_.clear();
}

void BlockStore::save_some_quiet() {
  // A bulk write away from the players, such as a layer of bedrock laid under new land, changes thousands of blocks
  // within a few seconds. About this many a step keeps up with it. A search passes over every loaded block, which
  // costs a few milliseconds in a busy world, so it is not made every step.
  constexpr std::size_t kBlocksAStep = 64;
  constexpr Millis kSearchPeriod = 3000;
  if (quiet_.empty() && clock_.now() >= next_quiet_search_) {
    next_quiet_search_ = clock_.now() + kSearchPeriod;
    for (const Block* block : blocks_.unsaved())
      if (!block->active) quiet_.push_back(block->pos);
  }
  // The pop is the loop's step, so that skipped positions go too; only blocks handed to save count
  // towards the limit.
  for (std::size_t saved = 0; saved < kBlocksAStep && !quiet_.empty(); quiet_.pop_back()) {
    Block* block = blocks_.find(quiet_.back());
    // The list may be several steps old, and the block may have been unloaded, activated or saved
    // since the search.
    if (!block || block->active || !block->unsaved) continue;
    save(*block);
    ++saved;
  }
}

// False when the block was never stored.
bool BlockStore::load_stored(BlockPos pos) {
  std::unique_ptr<Block> block;
  try {
    const std::optional<std::string> bytes = database_.read_block(Database::Layer::nodes, pos);
    if (!bytes) return false;
    block = decode_block(pos, *bytes, map_.items());
  } catch (const std::runtime_error& failure) {
    damaged_.insert(pos);
    log_.error(cat("Map block ", format_pos(pos), " is damaged and stays unloaded: ", failure.what()));
    // True although nothing was loaded, so that bring_in does not generate land in place of what
    // is stored.
    return true;
  }
  // Outside the try, so that an error thrown by the watcher is not taken for damage.
  admit(std::move(block));
  return true;
}

void BlockStore::generate(std::vector<BlockPos> wanted) {
  // Layer by layer from the lowest y, with repeats side by side for unique to remove.
  std::ranges::sort(wanted, {}, [](BlockPos pos) { return std::tuple(pos.y, pos.z, pos.x); });
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  if (!source_) {
    const Node air;
    for (const BlockPos pos : wanted) insert_generated(pos, {&air, 1});
    return;
  }
  generating_ = true;
  log_.guard("map generation", [&] { source_->generate(map_, wanted); });
  generating_ = false;
  for (const BlockPos pos : std::exchange(arrivals_, {}))
    if (const Block* block = blocks_.find(pos)) weigh(*block);
}

void BlockStore::weigh(const Block& block) {
  // A uniform block adds only its own size; any other adds 4096 * 4 = 16384 bytes more.
  intake_.bytes += sizeof(Block) + (block.nodes.uniform() ? 0 : kBlockVolume * sizeof(std::uint32_t));
}

void BlockStore::admit(std::unique_ptr<Block> block) {
  Block& admitted = blocks_.insert(std::move(block));
  ++intake_.blocks;
  // New land is weighed once the chunk hooks have written into it, which fills many blocks of plain air or stone.
  if (generating_)
    arrivals_.push_back(admitted.pos);
  else
    weigh(admitted);
  linger(admitted);
  watcher_.arrived(admitted);
}

void BlockStore::save(Block& block) {
  if (!block.unsaved) return;
  database_.write_block(Database::Layer::nodes, block.pos, encode_block(block, map_.items()));
  // Cleared only after the write, so that a block whose write throws still counts as changed.
  block.unsaved = false;
}

void BlockStore::unload(Block& block) {
  save(block);
  blocks_.remove(block.pos);
  watcher_.left(block.pos);
}

}  // namespace hollowdeep
