#include "mods/default/mapgen/spawn_platform.h"

#include "engine/mapgen/mapgen.h"
#include "mods/default/constants.h"
#include "mods/default/functions/surface.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kStone = "default:stone", kReincarnator = "ghosts:reincarnator";
constexpr int kHeightOverGround = 20;
constexpr int kHalfWidth = 2;

// The floor and the posts are what the reincarnator rates.
void build_floor(Map& map, NodePos centre) {
  constexpr NodePos kCorner{kHalfWidth, 0, kHalfWidth};
  for (NodePos offset : Area{-kCorner, kCorner}) {
    const bool has_post = std::abs(offset.x) == kHalfWidth && std::abs(offset.z) == kHalfWidth;
    for (int up = 0; up <= (has_post ? 2 : 0); ++up) map.set(centre + offset.above(up), kStone);
  }
  map.set(centre.above(), kReincarnator);
}

// It runs on through anything with "air" in its id, hot air and prairie dirt included.
void build_stairway(Map& map, NodePos centre, NodePos outward) {
  const NodePos across{std::abs(outward.z), 0, std::abs(outward.x)};
  for (NodePos over = centre + outward.times(kHalfWidth + 1); contains(map.name(over), "air"); over += outward.below())
    for (int side : {0, -1, 1}) map.set(over.below() + across.times(side), kStone);
}

}  // namespace

// Whether the platform stands is read from the map, not from a flag, so no crash can put the two out of step.
void offer_spawn_platform(Map& map, const Area& chunk) {
  if (chunk != chunk_around(NodePos{0, 1, 0}.above(kChunkSize))) return;
  const Area origin_column{{0, -1, 0}, {0, chunk.max.y, 0}};
  map.load(origin_column);
  const Node reincarnator = map.items().node(kReincarnator);
  for (NodePos pos : origin_column)
    if (map.get(pos).id == reincarnator.id) return;

  const NodePos centre{0, get_surface(map, {0, 10, 0}) + kHeightOverGround, 0};
  map.load(Area::around(centre, kHeightOverGround + kHalfWidth + 1));
  build_floor(map, centre);
  for (NodePos outward : directions) build_stairway(map, centre, outward);
}

}  // namespace hollowdeep
