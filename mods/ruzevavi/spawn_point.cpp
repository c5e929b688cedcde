#include "mods/ruzevavi/tools.h"

namespace hollowdeep::ruzevavi {
namespace {

constexpr int kSpawnRange = 2000;

constexpr NodePos kSearchTop{0, 25, 0};
constexpr int kDeepestSurface = -190;  // as deep as the spawn platform looks for its ground
constexpr int kNoSurface = 15;
constexpr int kOpenSky = 64;  // air over what stands there that makes its top the top: no room inside it is so high

// The height of the first node that is not air in the origin's column on the way down from y 25, or the top of what
// stands there where the column is built up through y 25, under open sky: not the floor of a room inside it. None
// where the column is open as deep as the spawn platform would look. The land is loaded a block's height at a time,
// down to where the search ends.
std::optional<int> origin_surface(Map& map) {
  NodePos top = kSearchTop;
  map.load(top);
  if (map.name(top) != "air") {
    for (;;) {
      for (map.load(top); map.name(top) != "air" && top.y < kMapLimit; map.load(top)) top = top.above();
      const NodePos sky{0, std::min(top.y + kOpenSky, kMapLimit), 0};
      map.load(Area{top, sky});
      const std::optional<NodePos> roof = map.sight_blocker(sky, top);
      if (!roof || top.y >= kMapLimit) break;
      top = roof->above();
    }
  }
  for (; top.y >= kDeepestSurface; top = top.below(kBlockSize)) {
    const NodePos bottom{0, std::max(top.y - kBlockSize + 1, kDeepestSurface), 0};
    map.load(Area{bottom, top});
    if (const std::optional<NodePos> hit = map.sight_blocker(top, bottom)) return hit->y;
  }
  return std::nullopt;
}

// Two nodes over the surface of the origin's column, wherever the position lies.
Vec3 findapos(Map& map, Vec3 pos) { return {pos.x, origin_surface(map).value_or(kNoSurface) + 2.0, pos.z}; }

void spawn(Default& default_, Player& caller, std::string_view) {
  const Vec3 here = floored(caller.pos());
  const int away = int(distance(here, {0, 10, 0}));
  if (here.y >= -8000 && here.y <= -5000)
    return caller.tell("There's no way you can teleport to SPAWN from the Nether.");
  if (away > kSpawnRange)
    return caller.tell(cat("You're too far (", away, ") from the spawn point... Need to be within 2000 away."));
  caller.set_pos(default_.spawn_pos);
}

void set_spawn(Default& default_, Player& caller, std::string_view) {
  const Vec3 here = default_.spawn_pos = caller.pos();
  default_.engine.log.print(cat("spawn set to \t", here.x, ", ", here.y, ", ", here.z, "\t", caller.name()));
}

}  // namespace

void register_spawn_commands(Default& default_) {
  Engine& engine = default_.engine;
  default_.services.findapos = std::bind_front(findapos, std::ref(engine.map));
  engine.commands.add(
      "spawn",
      {"", "Teleports you to the spawn point (2000 meters away max)", {}, std::bind_front(spawn, std::ref(default_))});
  engine.commands.add("set_spawn", {"", "", {"server"}, std::bind_front(set_spawn, std::ref(default_))});
}

}  // namespace hollowdeep::ruzevavi
