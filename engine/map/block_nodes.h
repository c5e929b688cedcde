#pragma once

#include "engine/map/cells.h"

namespace hollowdeep {

// Where a block's cells lie within a larger array.
template <class Cell>
struct CellWindow {
  Cell* first;
  std::size_t y_stride = kBlockSize, z_stride = kBlockSize * kBlockSize;

  Cell* row(int first_cell) const { return first + (first_cell >> 4 & 15) * y_stride + (first_cell >> 8) * z_stride; }
};

// The nodes of one block. A block full of one node is kept as that node.
class BlockNodes {
 public:
  struct Kind {
    ContentId id;
    std::uint16_t count;
  };

  BlockNodes() = default;  // air
  BlockNodes(const BlockNodes&) = delete;
  BlockNodes& operator=(const BlockNodes&) = delete;

  Node operator[](int cell) const { return std::bit_cast<Node>(cells_[cell & mask_]); }
  bool uniform() const { return mask_ == 0; }

  void set(int cell, Node node) {
    if (uniform()) expand();
    if (const ContentId old = (*this)[cell].id; old != node.id && !kinds_.empty()) recount(old, node.id);
    cells_[cell] = bits_of(node);
  }
  void assign(std::span<const Node> cells);  // all of them, or one for all
  void copy_to(CellWindow<Node> out) const;
  CellSet overwrite(CellWindow<const Node> from);  // skips "ignore"; gives the cells that changed

  // The ids present, so that searches and rules can pass over a block without reading it.
  std::span<const Kind> kinds() const {
    if (kinds_.empty()) count_kinds();
    return kinds_;
  }
  bool holds(const NodeSet& wanted) const;

 private:
  using Words = std::array<std::uint32_t, kBlockVolume>;

  void fill(std::uint32_t word);
  void allocate();
  void expand();
  void shrink_if_uniform();
  void count_kinds() const;
  void recount(ContentId gone, ContentId come);

  // Nodes are kept as plain words, which compilers fill and copy several at a time.
  std::uint32_t* cells_ = &only_;
  int mask_ = 0;  // lets one read serve both forms
  std::uint32_t only_ = bits_of(Node{});
  std::unique_ptr<Words> all_;
  mutable std::vector<Kind> kinds_;  // empty until asked for
};

}  // namespace hollowdeep
