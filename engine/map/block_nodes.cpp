/*
 * Keeps a block's nodes either as one word that stands for every cell or as a full array, and
 * moves between the two. Writing single cells or rows needs the array, so a uniform block is
 * expanded first. assign and overwrite go back to one word when all cells match, while set leaves
 * the array in place.
 */
#include "engine/map/block_nodes.h"

#include <algorithm>
#include <cstring>

namespace hollowdeep {
namespace {

constexpr std::size_t kRowBytes = kBlockSize * sizeof(Node);

void add_to(std::vector<BlockNodes::Kind>& kinds, ContentId id, int count) {
  for (BlockNodes::Kind& kind : kinds) {
    if (kind.id != id) continue;
    kind.count += count;
    return;
  }
  kinds.push_back({id, std::uint16_t(count)});
}

// Gives one bit for each cell that changed. It has no branch, so that it vectorises.
unsigned overwrite_row(std::uint32_t* row, const Node* from) {
  static constexpr std::uint32_t kBits[kBlockSize] = {0x1,   0x2,   0x4,   0x8,   0x10,   0x20,   0x40,   0x80,
                                                      0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000, 0x4000, 0x8000};
  constexpr std::uint32_t kIdMask = bits_of({0xFFFF}), kIgnoreId = bits_of({kIgnore});
  std::uint32_t cells[kBlockSize], given[kBlockSize], changed = 0;
  std::memcpy(cells, row, kRowBytes);
  std::memcpy(given, from, kRowBytes);
  for (int x = 0; x < kBlockSize; ++x) {
    // Negated as unsigned, 1 becomes all ones and 0 stays 0, so a given "ignore" leaves no
    // difference and the cell keeps its node. Otherwise 5 given 9 differs by 12, and 5 ^ 12 is 9.
    const std::uint32_t difference = (cells[x] ^ given[x]) & -std::uint32_t((given[x] & kIdMask) != kIgnoreId);
    cells[x] ^= difference;
    changed |= kBits[x] & -std::uint32_t(difference != 0);
  }
  std::memcpy(row, cells, kRowBytes);
  return changed;
}

}  // namespace

void BlockNodes::assign(std::span<const Node> cells) {
  if (cells.size() == 1) return fill(bits_of(cells.front()));
  allocate();
  // Copies a whole block's worth whatever the span's length, so callers must pass one node or
  // exactly kBlockVolume.
  std::memcpy(cells_, cells.data(), sizeof(Words));
  shrink_if_uniform();
  kinds_.clear();
}

void BlockNodes::copy_to(CellWindow<Node> out) const {
  std::array<std::uint32_t, kBlockSize> same;
  same.fill(only_);
  for (int cell = 0; cell < kBlockVolume; cell += kBlockSize)
    std::memcpy(static_cast<void*>(out.row(cell)), uniform() ? same.data() : cells_ + cell, kRowBytes);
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

void BlockNodes::fill(std::uint32_t word) {
  only_ = word;
  cells_ = &only_;
  mask_ = 0;
  all_.reset();
  kinds_.clear();
}

void BlockNodes::allocate() {
  all_ = std::make_unique_for_overwrite<Words>();
  cells_ = all_->data();
  mask_ = kBlockVolume - 1;
}

void BlockNodes::expand() {
  allocate();
  all_->fill(std::uint32_t{only_});
}

void BlockNodes::shrink_if_uniform() {
  // Compares the array with itself one word further on, which chains each cell to the next. It
  // must not be called in the uniform form, where only one word is there to read.
  if (std::memcmp(cells_, cells_ + 1, sizeof(Words) - sizeof(Node)) == 0) fill(cells_[0]);
}

void BlockNodes::count_kinds() const {
  if (uniform()) return add_to(kinds_, (*this)[0].id, kBlockVolume);
  for (int start = 0, end = 0; start < kBlockVolume; start = end) {
    while (end < kBlockVolume && cells_[end] == cells_[start]) ++end;
    add_to(kinds_, (*this)[start].id, end - start);
  }
}

// Needs gone to be listed, which set ensures by calling only once kinds are counted. An id that
// falls to 0 is removed, so that holds does not find it.
void BlockNodes::recount(ContentId gone, ContentId come) {
  const auto kind = std::ranges::find(kinds_, gone, &Kind::id);
  if (--kind->count == 0) kinds_.erase(kind);
  add_to(kinds_, come, 1);
}

}  // namespace hollowdeep
