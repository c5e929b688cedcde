#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep {
namespace {

NodeDef air_from(const NodeRow& row) {
  NodeDef def = plant_from(row, {}, Drawtype::airlike);
  def.groups.set("not_in_creative_inventory", 1);
  def.sunlight_propagates = true;
  def.pointable = def.diggable = false;
  def.buildable_to = true;
  return def;
}

}  // namespace

void register_air_nodes(Engine& engine) {
  // Hot air is what the dry biomes have in place of water.
  NodeDef hot_air = air_from({"default:hot_air", "Hot Air", {}, {}, 0, {{"hot_air", 1}}, kNoDrop});
  hot_air.floodable = true;
  register_node(engine, hot_air);

  register_node(engine, air_from({"default:air", "Fake Air"}));
}

}  // namespace hollowdeep
