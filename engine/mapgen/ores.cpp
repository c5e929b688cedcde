/*
 * Replaces host nodes with ore, row by row, so that a later row can use an earlier row's ore as
 * its host. A table of the node ids that may occur in the chunk lets rows without a host be
 * skipped.
 */
#include "engine/mapgen/ores.h"

#include "engine/map/voxel_buffer.h"
#include "engine/mapgen/draws.h"
#include "engine/mapgen/terrain.h"

namespace hollowdeep {
namespace {

class OreLayer {
 public:
  OreLayer(VoxelBuffer& chunk, const Items& items, Random& random)
      : chunk_(chunk), items_(items), random_(random), may_hold_(items.id_count()) {
    for (Node node : chunk.cells()) may_hold_[node.id] = true;
  }

  void lay(const OreDef& row, Heights heights) {
    Area band = chunk_.area();
    band.min.y = std::max(band.min.y, heights.min);
    band.max.y = std::min(band.max.y, heights.max);
    if (band.empty()) return;

    host_ = known_node(items_, row.host).id;
    ore_ = {known_node(items_, row.ore).id, 0, std::uint8_t(row.param2)};
    if (ore_.id == kIgnore || !may_hold_[host_]) return;

    if (row.scarcity <= 1) {
      replace_all(band);
    } else {
      // A full chunk of 512000 nodes with a scarcity of 512 gets 1000 clusters.
      for (int left = rounded_at_random(double(band.volume()) / row.scarcity, random_); left > 0; --left)
        lay_cluster(cube_in(band, row.size), row.count);
    }
    may_hold_[ore_.id] = true;
  }

 private:
  void replace(Node& node) const {
    if (node.id == host_) node = ore_;
  }

  void replace_all(const Area& band) {
    // The band is cut in y alone and spans the chunk's full width, so its part of each z layer is
    // one unbroken run of cells.
    const std::size_t slice = chunk_.y_stride() * std::size_t(band.size().y);
    for (int z = band.min.z; z <= band.max.z; ++z)
      for (Node& node : chunk_.cells().subspan(chunk_.index({band.min.x, band.min.y, z}), slice)) replace(node);
    // Only a band covering the whole chunk proves the host gone. A flag left true costs time; one
    // wrongly false would lose ore.
    if (band == chunk_.area()) may_hold_[host_] = false;
  }

  // Flattened where the band is thinner than the cube.
  Area cube_in(const Area& band, int edge) {
    const NodePos extent = NodePos{1, 1, 1}.times(std::max(edge, 1) - 1);
    const NodePos corner = node_in({band.min, band.max - extent}, random_);
    return Area{corner, corner + extent}.clipped_to(band);
  }

  void lay_cluster(const Area& cube, int count) {
    int cells = int(cube.volume());
    if (count * 8 <= cells) {
      // So sparse that drawing one cell twice hardly matters.
      for (; count > 0; --count) replace(chunk_[node_in(cube, random_)]);
      return;
    }
    for (NodePos pos : cube) {
      // Takes a cell with a chance of wanted to remaining, which picks exactly `count` cells. For
      // 8 in 27 the first is taken at 8 in 27; once 8 are wanted of 8 left, all are taken.
      if (random_.between(1, cells--) > count) continue;
      replace(chunk_[pos]);
      --count;
    }
  }

  VoxelBuffer& chunk_;
  const Items& items_;
  Random& random_;
  std::vector<std::uint8_t> may_hold_;  // by content id; a row whose host is not in the chunk costs nothing
  ContentId host_ = kIgnore;
  Node ore_;
};

}  // namespace

void lay_ores(VoxelBuffer& chunk, std::span<const OreDef> rows, const Items& items, Random& random) {
  OreLayer layer(chunk, items, random);
  for (const OreDef& row : rows) {
    layer.lay(row, row.heights);
    // Negated and swapped to keep min below max: 10 to 50 becomes -50 to -10.
    if (row.mirrored) layer.lay(row, {-row.heights.max, -row.heights.min});
  }
}

}  // namespace hollowdeep
