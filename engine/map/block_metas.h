#pragma once

#include "engine/map/cells.h"
#include "engine/map/node_meta.h"

namespace hollowdeep {

// The meta of a block's nodes. Nodes with equal meta hold one record between them: the block keeps a small table of
// records, and for each node with meta the place of its record in that table, as it keeps nodes. A block with few
// nodes with meta lists them by cell; one with many holds an index for every cell.
class BlockMetas {
 public:
  using Record = std::shared_ptr<NodeMeta>;

  BlockMetas() = default;
  BlockMetas(const BlockMetas&) = delete;
  BlockMetas& operator=(const BlockMetas&) = delete;

  bool empty() const { return held_ == 0; }
  std::size_t size() const { return held_; }  // nodes with meta
  std::size_t records() const { return records_.size() - free_.size(); }

  const Record* find(int cell) const {
    const int slot = slot_of(cell);
    return slot < 0 ? nullptr : &records_[slot];
  }
  // How many nodes hold the node's record through this block.
  int holders(int cell) const {
    const int slot = slot_of(cell);
    return slot < 0 ? 0 : holders_[slot];
  }
  // Gives the node `record`, or an equal one that the block holds already, and gives back what the node held before.
  // A record lent out for writing is neither looked for nor given to another node.
  Record put(int cell, Record record);
  Record take(int cell);  // what the node held, which it no longer does

  // In the order of cells.
  template <class Visit>
  void for_each(Visit visit) const {
    if (index_) {
      for (int cell = 0; cell < kBlockVolume; ++cell)
        if ((*index_)[cell] != 0) visit(cell, records_[(*index_)[cell] - 1]);
    } else {
      for (const auto [cell, slot] : listed_) visit(int(cell), records_[slot]);
    }
  }

 private:
  static bool open_to_share(const NodeMeta& meta);
  // The table's slot of the node's record, or -1.
  int slot_of(int cell) const;
  int slot_for(Record record);
  void let_go(int slot);

  struct Listed {
    std::uint16_t cell, slot;
  };
  std::vector<Record> records_;
  std::vector<std::uint16_t> holders_;  // by slot; a free slot has none
  std::vector<std::uint16_t> free_;
  std::vector<Listed> listed_;                                      // by cell, while there are few
  std::unique_ptr<std::array<std::uint16_t, kBlockVolume>> index_;  // slot + 1 by cell, 0 for none
  std::size_t held_ = 0;
  int last_ = -1;  // the slot last given, which the next node of a run most likely shares
};

}  // namespace hollowdeep
