#pragma once

#include <queue>
#include <set>

#include "engine/map/block_table.h"

namespace hollowdeep {

// Moves blocks between the database, the source of new land and the table of loaded blocks.
class BlockStore {
 public:
  static constexpr Millis kLinger = 30'000;

  // Hears of each block once it is in the table, and once it is out.
  struct Watcher {
    std::function<void(Block&)> arrived;
    std::function<void(BlockPos)> left;
  };

  BlockStore(Map& map, BlockTable& blocks, Database& database, const Clock& clock, const Log& log, Watcher watcher);

  void set_source(BlockSource* source) { source_ = source; }
  Map::Intake intake() const { return intake_; }
  bool generating() const { return generating_; }
  bool is_generated(BlockPos pos) const;
  void insert_generated(BlockPos pos, std::span<const Node> cells);

  // Loads or generates the blocks, and lets them linger. While land is being generated, it only loads.
  void bring_in(std::span<const BlockPos> positions);
  // Keeps a block loaded for kLinger from now, and after that for as long as it is held.
  void linger(Block& block);
  void unload_expired();
  void unload_unheld();
  void erase(BlockPos pos);
  void save();
  // Hands the database a few changed blocks that lie away from every player, where little changes twice, so that
  // the next save has less to pack at once. What it commits is the same.
  void save_some_quiet();

 private:
  using Expiry = std::pair<Millis, BlockPos>;

  bool load_stored(BlockPos pos);
  void generate(std::vector<BlockPos> wanted);
  void admit(std::unique_ptr<Block> block);
  void weigh(const Block& block);
  void save(Block& block);
  void unload(Block& block);

  Map& map_;
  BlockTable& blocks_;
  Database& database_;
  const Clock& clock_;
  const Log& log_;
  Watcher watcher_;
  BlockSource* source_ = nullptr;
  bool generating_ = false;
  Map::Intake intake_;
  std::vector<BlockPos> arrivals_;  // while land is being generated
  std::set<BlockPos> damaged_;
  std::priority_queue<Expiry, std::vector<Expiry>, std::greater<>> expiries_;
  std::vector<BlockPos> quiet_;  // changed and inactive when last looked for
  Millis next_quiet_search_ = 0;
};

}  // namespace hollowdeep
