#pragma once

#include <array>
#include <bit>

#include "engine/map/map.h"

namespace hollowdeep {

// A cell is a node's place within its block, numbered in Area's order.
inline constexpr int kBlockVolume = kBlockSize * kBlockSize * kBlockSize;
constexpr int cell_of(NodePos p) { return (p.x & 15) | (p.y & 15) << 4 | (p.z & 15) << 8; }
constexpr NodePos offset_of(int cell) { return {cell & 15, cell >> 4 & 15, cell >> 8}; }

// Quicker than comparing member by member, for loops over whole blocks.
constexpr std::uint32_t bits_of(Node node) { return std::bit_cast<std::uint32_t>(node); }

class CellSet {
 public:
  void insert(int cell) { words_[cell >> 6] |= std::uint64_t{1} << (cell & 63); }
  // One bit for each x of the row that begins at `first_cell`.
  void insert_row(int first_cell, std::uint64_t row) { words_[first_cell >> 6] |= row << (first_cell & 63); }
  void insert(const CellSet& other) {
    for (int word = 0; word < kWords; ++word) words_[word] |= other.words_[word];
  }
  bool empty() const { return words_ == decltype(words_){}; }

  std::vector<int> list() const {
    std::vector<int> cells;
    for (int word = 0; word < kWords; ++word)
      for (std::uint64_t rest = words_[word]; rest; rest &= rest - 1)
        cells.push_back(word * 64 + std::countr_zero(rest));
    return cells;
  }

 private:
  static constexpr int kWords = kBlockVolume / 64;

  std::array<std::uint64_t, kWords> words_{};
};

}  // namespace hollowdeep
