/*
 * Hollows out tunnels and caverns in a chunk and lays blobs of other material in its stone.
 * `carve_caves` replays the tunnels that begin in the chunk and in its neighbours, seeding each
 * home from its own corner, and `Carver` keeps the part inside the chunk. Neighbouring chunks thus
 * carve matching pieces of one tunnel without sharing anything, as long as the draws do not vary
 * with the chunk.
 */
#include "engine/mapgen/caves.h"

#include "engine/base/random.h"
#include "engine/map/voxel_buffer.h"
#include "engine/mapgen/draws.h"
#include "engine/mapgen/mapgen.h"

namespace hollowdeep {
namespace {

constexpr int kTunnelsPerChunk = 11;
constexpr double kStride = 1.5;
// The first room lies at the start, so 48 rooms span 47 strides, and 47 * 1.5 + 3.6 = 74.1 nodes
// must not exceed the side of a chunk.
constexpr int kMostStrides = 48;  // with the widest room, a tunnel then ends within the next chunk
constexpr int kRoof = 7;          // left under the surface, except at cave mouths
constexpr int kCavernsBelow = -40, kLavaBelow = -200;

// An ellipsoid that is round seen from above.
struct Ball {
  Vec3 centre;
  double radius, half_height;

  template <class Visit>
  void for_each_node(const Area& within, Visit visit) const {
    const Vec3 reach{radius, half_height, radius};
    // Scales y so that one comparison with the radius does: with radius 3 and half height 1.5 the
    // stretch is 2, and 1.5 up counts as 3.
    const double stretch = radius / half_height;
    for (NodePos pos : Area{node_at(centre - reach), node_at(centre + reach)}.clipped_to(within)) {
      Vec3 offset = pos.centre() - centre;
      offset.y *= stretch;
      if (dot(offset, offset) <= radius * radius) visit(pos);
    }
  }
};

Vec3 point_in(const Area& area, Random& random) {
  // Braces draw x, y and z in that order; the arguments of a plain call may be evaluated in any
  // order.
  return {random.real(area.min.x, area.max.x), random.real(area.min.y, area.max.y),
          random.real(area.min.z, area.max.z)};
}

// Flatter than a true random direction, so that most tunnels can be walked.
Vec3 sway(Random& random) { return {random.real(-1, 1), random.real(-0.55, 0.55), random.real(-1, 1)}; }

class Carver {
 public:
  Carver(VoxelBuffer& chunk, const ColumnGrid* columns, const Items& items)
      : chunk_(chunk), columns_(columns), items_(items), lava_(known_node(items, "mapgen_lava_source", {kAir})) {}

  // The draws must not depend on which chunk is being carved.
  void carve_from(const Area& home, Random random) {
    for (int tunnel = 0; tunnel < kTunnelsPerChunk; ++tunnel) {
      const Vec3 start = point_in(home, random);
      carve_tunnel(start, random);
      if (start.y < kCavernsBelow && random.one_in(7)) carve_cavern(start, random);
    }
  }

 private:
  void carve_tunnel(Vec3 at, Random& random) {
    Vec3 heading = normalized(sway(random));
    double radius = random.real(1.6, 3);
    for (int strides = random.between(kMostStrides / 2, kMostStrides); strides > 0; --strides) {
      // Makes no draws, so clipping to the chunk cannot shift the ones that follow.
      hollow({at, radius, radius});
      heading = normalized(heading + sway(random) * 0.4);
      radius = std::clamp(radius + random.real(-0.3, 0.3), 1.6, 3.6);
      at += heading * kStride;
    }
  }

  void carve_cavern(Vec3 centre, Random& random) {
    const bool molten = centre.y < kLavaBelow && random.one_in(2);
    // A centre at y -250.5 gives -250 - 2 = -252, and the rooms of this cavern hold lava up to
    // there.
    const int lava_level = molten ? int(centre.y) - 2 : kNoLava;
    for (int room = random.between(3, 6); room > 0; --room)
      hollow({centre + sway(random) * 7, random.real(6, 11), random.real(3.5, 6)}, lava_level);
  }

  void hollow(const Ball& ball, int lava_level = kNoLava) {
    ball.for_each_node(chunk_.area(), [&](NodePos pos) {
      if (is_roof(pos)) return;
      Node& node = chunk_[pos];
      // Lava is kept and air up to the level is flooded, so rooms that overlap give the same
      // result in either order.
      if (node != lava_ && (node.id == kAir || items_.def(node).is_ground_content))
        node = pos.y <= lava_level ? lava_ : Node{kAir};
    });
  }

  bool is_roof(NodePos pos) const {
    if (!columns_) return false;
    const Column& column = columns_->at(pos.x, pos.z);
    // With the surface at 20, y 14 to 20 stay: 7 nodes.
    return !column.cave_mouth && pos.y > column.surface - kRoof;
  }

  static constexpr int kNoLava = -2 * kMapLimit;

  VoxelBuffer& chunk_;
  const ColumnGrid* columns_;
  const Items& items_;
  Node lava_;
};

}  // namespace

void carve_caves(VoxelBuffer& chunk, const ColumnGrid* columns, const Items& items, std::uint64_t map_seed) {
  Carver carver(chunk, columns, items);
  for (NodePos step : Area::around({}, 1)) {
    const Area home = chunk.area().moved(step.times(kChunkSize));
    carver.carve_from(home, Random(seed_at(map_seed, Draws::caves, home.min)));
  }
}

void lay_blobs(VoxelBuffer& chunk, const Items& items, Random& random) {
  constexpr std::pair<std::string_view, int> kBlobsPerChunk[] = {
      {"mapgen_gravel", 14}, {"mapgen_sand", 6}, {"mapgen_dirt", 12}};
  constexpr int kWidest = 5;

  const Node stone = items.node("mapgen_stone");
  for (const auto& [name, count] : kBlobsPerChunk) {
    const Node filling = known_node(items, name, stone);
    for (int blob = 0; blob < count; ++blob) {
      // The centre keeps 5 nodes from the sides, so that no blob is cut off at the edge of the
      // chunk.
      const Ball ball{point_in(chunk.area().grown(-kWidest), random), random.real(2.5, kWidest), random.real(2, 3.5)};
      ball.for_each_node(chunk.area(), [&](NodePos pos) {
        // Replacing plain stone alone leaves carved air and earlier blobs as they are.
        if (chunk[pos] == stone) chunk[pos] = filling;
      });
    }
  }
}

}  // namespace hollowdeep
