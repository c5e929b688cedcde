#include "engine/map/block_nodes.h"

#include <algorithm>
#include <cstring>

namespace hollowdeep {
namespace {

constexpr std::size_t kRowBytes = kBlockSize * sizeof(Node);

bool all_alike(std::span<const Node> cells) {
  return std::memcmp(cells.data(), cells.data() + 1, cells.size_bytes() - sizeof(Node)) == 0;
}

void add_to(std::vector<BlockNodes::Kind>& kinds, ContentId id, int count) {
  for (BlockNodes::Kind& kind : kinds) {
    if (kind.id != id) continue;
    kind.count += count;
    return;
  }
  kinds.push_back({id, std::uint16_t(count)});
}

// Gives one bit for each cell that changed.
unsigned overwrite_row(Node* row, const Node* from) {
  if (std::memcmp(row, from, kRowBytes) == 0) return 0;
  unsigned changed = 0;
  for (int x = 0; x < kBlockSize; ++x) {
    if (from[x].id == kIgnore || bits_of(from[x]) == bits_of(row[x])) continue;
    row[x] = from[x];
    changed |= 1u << x;
  }
  return changed;
}

}  // namespace

void BlockNodes::assign(std::span<const Node> cells) {
  if (all_alike(cells)) return fill(cells.front());
  all_.assign(cells.begin(), cells.end());
  cells_ = all_.data();
  mask_ = kBlockVolume - 1;
  kinds_.clear();
}

void BlockNodes::copy_to(CellWindow<Node> out) const {
  std::array<Node, kBlockSize> same;
  same.fill(only_);
  for (int cell = 0; cell < kBlockVolume; cell += kBlockSize)
    std::memcpy(out.row(cell), uniform() ? same.data() : cells_ + cell, kRowBytes);
}

CellSet BlockNodes::overwrite(CellWindow<const Node> from) {
  if (uniform()) expand();
  CellSet changed;
  for (int cell = 0; cell < kBlockVolume; cell += kBlockSize)
    changed.insert_row(cell, overwrite_row(cells_ + cell, from.row(cell)));
  if (!changed.empty()) kinds_.clear();
  shrink_if_uniform();
  return changed;
}

bool BlockNodes::holds(const NodeSet& wanted) const {
  return std::ranges::any_of(kinds(), [&](Kind kind) { return wanted.contains(kind.id); });
}

void BlockNodes::fill(Node node) {
  only_ = node;
  cells_ = &only_;
  mask_ = 0;
  all_ = std::vector<Node>();
  kinds_.clear();
}

void BlockNodes::expand() {
  all_.assign(kBlockVolume, only_);
  cells_ = all_.data();
  mask_ = kBlockVolume - 1;
}

void BlockNodes::shrink_if_uniform() {
  if (all_alike(all_)) fill(all_.front());
}

void BlockNodes::count_kinds() const {
  if (uniform()) return add_to(kinds_, only_.id, kBlockVolume);
  for (int start = 0, end = 0; start < kBlockVolume; start = end) {
    while (end < kBlockVolume && cells_[end].id == cells_[start].id) ++end;
    add_to(kinds_, cells_[start].id, end - start);
  }
}

void BlockNodes::recount(ContentId gone, ContentId come) {
  const auto kind = std::ranges::find(kinds_, gone, &Kind::id);
  if (--kind->count == 0) kinds_.erase(kind);
  add_to(kinds_, come, 1);
}

}  // namespace hollowdeep
