#include "engine/map/voxel_buffer.h"

#include <algorithm>

#include "engine/map/map_state.h"

namespace hollowdeep {
namespace {

Area widened(const Area& area) {
  if (area.empty()) return {{0, 0, 0}, {-1, -1, -1}};
  const Area whole{area_of(block_of(area.min)).min, area_of(block_of(area.max)).max};
  check_volume(whole);
  return whole;
}

}  // namespace

VoxelBuffer::VoxelBuffer(const Area& area, Node filler) : area_(widened(area)), cells_(area_.volume(), filler) {}

VoxelBuffer::VoxelBuffer(Map& map, const Area& area) : VoxelBuffer(area, Node{kIgnore}) {
  map.load(area_);
  for (const Block* block : map.state_->blocks.within(blocks_of(area_)))
    block->nodes.copy_to({&cells_[index(block->pos_of(0))], y_stride(), z_stride()});
}

void VoxelBuffer::fill(const Area& area, Node node) {
  const Area inside = area.clipped_to(area_);
  if (inside.empty()) return;
  for (const NodePos row : Area{inside.min, {inside.min.x, inside.max.y, inside.max.z}})
    std::fill_n(&cells_[index(row)], inside.size().x, node);
}

void VoxelBuffer::write_to(Map& map) const {
  map.load(area_);
  for (Block* block : map.state_->blocks.within(blocks_of(area_)))
    map.state_->overwrite(*block, {&cells_[index(block->pos_of(0))], y_stride(), z_stride()});
}

}  // namespace hollowdeep
