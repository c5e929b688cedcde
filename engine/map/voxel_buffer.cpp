/*
 * Copies whole blocks of the map into one flat array and back. Reading loads the area first and
 * marks blocks that are still absent as "ignore", so that writing back leaves their land alone.
 */
#include "engine/map/voxel_buffer.h"

#include <cstring>

#include "engine/map/map_state.h"

namespace hollowdeep {
namespace {

// Several times quicker than std::fill, which stores one node at a time.
void fill_cells(std::span<Node> cells, Node node) {
  std::array<std::uint32_t, kBlockSize> row;
  row.fill(bits_of(node));
  std::size_t done = 0;
  // Copies one block's width of nodes at a time, which needs a `Node` to be as large as its 32
  // bits.
  for (; done + row.size() <= cells.size(); done += row.size())
    std::memcpy(static_cast<void*>(&cells[done]), row.data(), sizeof(row));
  for (; done < cells.size(); ++done) cells[done] = node;
}

Area widened(const Area& area) {
  // An empty area must stay empty: widening min 5 and max 4 within one block would give that whole
  // block.
  if (area.empty()) return {{0, 0, 0}, {-1, -1, -1}};
  const Area whole{area_of(block_of(area.min)).min, area_of(block_of(area.max)).max};
  check_volume(whole);
  return whole;
}

}  // namespace

VoxelBuffer::VoxelBuffer(const Area& area, Node filler) : area_(widened(area)), cells_(area_.volume()) {
  if (filler != Node{}) fill_cells(cells_, filler);
}

VoxelBuffer::VoxelBuffer(Map& map, const Area& area) : VoxelBuffer(area, Node{}) {
  map.load(area_);
  for (const BlockPos pos : blocks_of(area_)) {
    if (const Block* block = map.state_->blocks.find(pos))
      block->nodes.copy_to({&cells_[index(block->pos_of(0))], y_stride(), z_stride()});
    else
      fill(area_of(pos), Node{kIgnore});
  }
}

void VoxelBuffer::fill(const Area& area, Node node) {
  const Area inside = area.clipped_to(area_);
  if (inside.empty()) return;
  // An area one node wide visits the first node of each row, as a row along x is contiguous.
  for (const NodePos row : Area{inside.min, {inside.min.x, inside.max.y, inside.max.z}})
    fill_cells(cells().subspan(index(row), inside.size().x), node);
}

void VoxelBuffer::write_to(Map& map) const {
  map.load(area_);
  for (Block* block : map.state_->blocks.within(blocks_of(area_)))
    map.state_->overwrite(*block, {&cells_[index(block->pos_of(0))], y_stride(), z_stride()});
}

}  // namespace hollowdeep
