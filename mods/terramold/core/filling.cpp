/*
 * Sets and replaces nodes, renews light and removes objects. Each function puts its region through
 * within_limits(), directly or by way of keep_loaded(), before its first change. New nodes are
 * made in a VoxelBuffer and reach the map only with write_to(), which replace() calls once for
 * each row of blocks.
 */
#include "engine/map/voxel_buffer.h"
#include "mods/terramold/core/operations.h"

namespace hollowdeep::terramold {

Count set(Engine& engine, const Area& region, std::span<const ContentId> mix) {
  if (mix.empty()) throw Refusal("no node was named");
  VoxelBuffer buffer(within_limits(region.min, region.max), Node{kIgnore});
  if (mix.size() == 1)
    buffer.fill(region, Node{mix.front()});
  else
    for (const NodePos pos : region) buffer[pos] = Node{engine.random.pick(mix)};
  buffer.write_to(engine.map);
  return region.volume();
}

// One row of blocks at a time, which stays in the processor's cache between reading and writing.
Count replace(Map& map, const Area& region, ContentId search, ContentId replacement, bool inverse) {
  keep_loaded(map, region);
  const Area blocks = blocks_of(region);
  Count changed = 0;
  for (const BlockPos first : Area{blocks.min, {blocks.min.x, blocks.max.y, blocks.max.z}}) {
    // The row runs along x: for blocks 0 to 3 and `first` at (0, 1, 2) it spans (0, 1, 2) to (3,
    // 1, 2), cut to the region.
    const Area part = region.clipped_to({area_of(first).min, area_of({blocks.max.x, first.y, first.z}).max});
    VoxelBuffer buffer(map, part);
    for (const NodePos row_start : Area{part.min, {part.min.x, part.max.y, part.max.z}})
      for (Node& node : buffer.cells().subspan(buffer.index(row_start), part.size().x)) {
        // With `inverse`, a node other than `search` gives false != true and is replaced. One that
        // already is the replacement still counts.
        const bool wanted = (node.id == search) != inverse;
        node.id = wanted ? replacement : node.id;
        changed += wanted;
      }
    buffer.write_to(map);
  }
  return changed;
}

Count fixlight(Map& map, const Area& region) {
  keep_loaded(map, region);
  map.recompute_light(region);
  Count air = 0;
  for (const NodePos pos : region) air += map.get(pos).id == kAir;
  return air;
}

Count clear_objects(Engine& engine, const Area& region) {
  keep_loaded(engine.map, region);
  const Vec3 centre = (region.min + region.max).centre() / 2, half = region.size().centre() / 2;
  Count removed = 0;
  // This sphere encloses the box and more, so the test by axis below drops what lies outside the
  // region.
  for (Object* object : engine.objects.within(centre, length(half) + 1)) {
    auto* entity = as<Entity>(object);
    const Vec3 off = object->pos() - centre;
    if (!entity || entity->name().starts_with("terramold:")) continue;
    if (std::abs(off.x) > half.x || std::abs(off.y) > half.y || std::abs(off.z) > half.z) continue;
    entity->remove();
    ++removed;
  }
  return removed;
}

}  // namespace hollowdeep::terramold
