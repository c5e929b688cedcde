#include "mods/default/functions/surface.h"
#include "mods/ruzevavi/tools.h"

namespace hollowdeep::ruzevavi {
namespace {

constexpr int kSpawnRange = 2000;

// It looks at the origin's column, wherever the position lies.
Vec3 findapos(Map& map, Vec3 pos) {
  constexpr NodePos kMiddle{0, 15, 0};
  constexpr int kSpan = 10;
  map.load(Area{kMiddle.below(kSpan), kMiddle.above(kSpan)});
  return {pos.x, get_surface(map, kMiddle, kSpan, kSpan) + 2.0, pos.z};
}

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
