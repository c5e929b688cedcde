#include "engine/map/block_metas.h"

#include <algorithm>

namespace hollowdeep {
namespace {

// Beyond so many nodes with meta, an index for every cell costs less than the list and is found at once.
constexpr std::size_t kMostListed = 64;
// Equal records are looked for among so many; in a larger table only the one given last is compared.
constexpr std::size_t kMostCompared = 16;

}  // namespace

bool BlockMetas::open_to_share(const NodeMeta& meta) { return meta.lending_.lent != NodeMeta::Lent::to_write; }

int BlockMetas::slot_of(int cell) const {
  if (index_) return int((*index_)[cell]) - 1;
  const auto listed = std::ranges::lower_bound(listed_, cell, {}, &Listed::cell);
  return listed != listed_.end() && listed->cell == cell ? listed->slot : -1;
}

int BlockMetas::slot_for(Record record) {
  if (open_to_share(*record)) {
    const auto same = [&](int slot) {
      const Record& held = records_[slot];
      return held && open_to_share(*held) && (held == record || *held == *record);
    };
    if (last_ >= 0 && same(last_)) return last_;
    if (records_.size() <= kMostCompared)
      for (int slot = 0; slot < int(records_.size()); ++slot)
        if (same(slot)) return slot;
  }
  if (free_.empty()) {
    records_.push_back(std::move(record));
    holders_.push_back(0);
    return int(records_.size()) - 1;
  }
  const int slot = free_.back();
  free_.pop_back();
  records_[slot] = std::move(record);
  return slot;
}

void BlockMetas::let_go(int slot) {
  if (--holders_[slot] > 0) return;
  records_[slot].reset();
  free_.push_back(std::uint16_t(slot));
  if (last_ == slot) last_ = -1;
}

BlockMetas::Record BlockMetas::put(int cell, Record record) {
  Record old = take(cell);
  const int slot = slot_for(std::move(record));
  ++holders_[slot];
  ++held_;
  last_ = slot;
  if (!index_ && held_ > kMostListed) {
    index_ = std::make_unique<std::array<std::uint16_t, kBlockVolume>>();
    for (const auto [listed, held] : listed_) (*index_)[listed] = std::uint16_t(held + 1);
    listed_ = {};
  }
  if (index_) {
    (*index_)[cell] = std::uint16_t(slot + 1);
  } else {
    const auto at = std::ranges::lower_bound(listed_, cell, {}, &Listed::cell);
    listed_.insert(at, {std::uint16_t(cell), std::uint16_t(slot)});
  }
  return old;
}

BlockMetas::Record BlockMetas::take(int cell) {
  const int slot = slot_of(cell);
  if (slot < 0) return nullptr;
  Record old = records_[slot];
  if (old->lending_.lent == NodeMeta::Lent::to_read) old->lending_.lent = NodeMeta::Lent::to_read_let_go;
  if (index_) {
    (*index_)[cell] = 0;
  } else {
    listed_.erase(std::ranges::lower_bound(listed_, cell, {}, &Listed::cell));
  }
  --held_;
  let_go(slot);
  if (held_ == 0) {
    // An emptied block gives back its index and table.
    index_.reset();
    listed_ = {};
    records_ = {};
    holders_ = {};
    free_ = {};
  }
  return old;
}

}  // namespace hollowdeep
