#include "mods/rodi/behaviour.h"
#include "mods/rodi/content.h"
#include "mods/rodi/movement.h"

namespace hollowdeep::rodi {
namespace {

constexpr int kClearingRadius = 2;

std::string light_node(int level) { return cat("rodi:ls_", level); }

}  // namespace

void register_light_nodes(Items& items) {
  for (int level = 1; level <= max_light_level; ++level) {
    NodeDef light;
    light.drawtype = Drawtype::airlike;
    light.groups = {{"not_in_creative_inventory", 1}, {"rodi_light", level}};
    light.light_source = level;
    light.light_passes = light.sunlight_propagates = light.buildable_to = true;
    light.walkable = light.pointable = light.diggable = false;
    light.drop = "";
    items.register_node(light_node(level), std::move(light));
  }
}

// A light's meta names the mob that owns it. One that is already in the right place is not written again.
void move_light(Mob& mob) {
  Map& map = mob.engine.map;
  const NodePos top = node_at(top_point(mob));
  const std::string key = std::to_string(mob.number);

  for (const NodePos pos : map.find_in(Area::around(top, kClearingRadius), mob.rodi.lights))
    if (pos != top && map.read_meta(pos).get_int(key) > 0) map.set(pos, Node{kAir});

  if (map.get(top).id == kAir && map.set(top, light_node(mob.kind.emits_light))) map.meta(top).set_int(key, 1);
}

}  // namespace hollowdeep::rodi
