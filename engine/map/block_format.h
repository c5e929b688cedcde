#pragma once

#include "engine/map/block.h"

// A block as the database keeps it: a version, the names of its nodes, the nodes in runs, meta, timers and the
// disturbed cells. It holds no content ids, so it means the same whatever is registered.
namespace hollowdeep {

std::string encode_block(const Block& block, const Items& items);
// Throws FormatError.
std::unique_ptr<Block> decode_block(BlockPos pos, std::string_view bytes, const Items& items);

}  // namespace hollowdeep
