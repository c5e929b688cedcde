/*
 * Registers a flame node that gives light, can be walked through and built over, and removes
 * itself. Placing it starts a timer, and the timer's callback takes the node away.
 */
#include "mods/fire/fire.h"

namespace hollowdeep::fire {
namespace {

// Counted from the moment the node is constructed, so placing a new flame starts a full 30
// seconds.
constexpr double kBurnSeconds = 30;

}  // namespace

Fire::Fire(Engine& engine, Default&) {
  NodeDef flame;
  flame.description = "Fire";
  flame.drawtype = Drawtype::firelike;
  flame.tiles = {"fire_flame.png"};
  flame.inventory_image = "fire_flame.png";
  flame.groups = {{"fire", 1}, {"diggy", 100}, {"not_in_creative_inventory", 1}};
  flame.light_source = max_light_level - 1;
  flame.light_passes = flame.sunlight_propagates = true;
  flame.walkable = false;
  flame.buildable_to = flame.floodable = true;
  flame.drop = "";
  flame.on_construct = [&map = engine.map](NodePos pos) { map.start_timer(pos, kBurnSeconds); };
  flame.on_timer = [&engine](NodePos pos, double) {
    engine.actions.remove_node(pos);
    return false;
  };
  engine.items.register_node("fire:flame_normal", std::move(flame));
}

}  // namespace hollowdeep::fire
