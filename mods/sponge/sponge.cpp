/*
 * Registers two sponges and the fake air that they put in place of liquid. While a sponge stands,
 * its map rule keeps turning the liquids next to it into fake air; when it is destroyed,
 * after_destruct turns that fake air into plain air, and liquid can flow in again.
 */
#include "mods/sponge/sponge.h"

#include "mods/default/blocks/node_rows.h"

namespace hollowdeep::sponge {
namespace {

constexpr NodeRow kSponge{"sponge:sponge", "Sponge", {"sponge.png"}, cutty(2000), 0, {{"flammable", 1}}};
constexpr NodeRow kIronSponge{"sponge:iron_sponge", "Iron Sponge", {"iron_sponge.png"}, cracky(2000 + stone_id)};
constexpr NodeRow kFakeAir{
    .id = "sponge:fake_air", .description = "Fake Air", .groups = {{"not_in_creative_inventory", 1}}};

void replace_around(Map& map, NodePos centre, const NodeSet& nodes, std::string_view with) {
  for (const NodePos pos : Area::around(centre, 1))
    if (nodes.contains(map.get(pos))) map.set(pos, with);
}

// Seems to be air, but no liquid flows into it.
void register_fake_air(Engine& engine) {
  NodeDef def = node_from(kFakeAir);
  def.drawtype = Drawtype::airlike;
  // As fake air can be neither pointed at nor dug, buildable_to is what lets a block take its
  // place.
  def.light_passes = def.sunlight_propagates = def.buildable_to = true;
  def.walkable = def.pointable = def.diggable = false;
  register_node(engine, def);
}

void register_sponge(Engine& engine, const NodeRow& row, std::initializer_list<std::string_view> liquids) {
  Map& map = engine.map;
  NodeDef def = node_from(row);
  def.light_passes = def.sunlight_propagates = true;
  // Fake air is looked up here, at registration. If another sponge is in reach, the shared nodes
  // become air as well, and that sponge's rule takes them back once liquid flows in.
  def.after_destruct = [&map, dried = engine.items.nodes({std::string(kFakeAir.id)})](NodePos pos, Node) {
    replace_around(map, pos, dried, "air");
  };
  register_node(engine, def);

  std::vector<std::string> wet;
  // Water gives "default:liquid_water_source" and "default:liquid_water_flowing"; both are needed,
  // or the flowing part would stay beside the sponge.
  for (const std::string_view liquid : liquids)
    for (const std::string_view form : {"_source", "_flowing"}) wet.push_back(cat("default:liquid_", liquid, form));

  // The rule looks from the sponge and not from the liquid, so that a sea without one costs nothing.
  map.register_rule(
      {.nodes = {def.name}, .interval = 1, .action = [&map, wet = engine.items.nodes(wet)](NodePos pos, Node) {
         replace_around(map, pos, wet, kFakeAir.id);
       }});
}

}  // namespace

Sponge::Sponge(Engine& engine, Default&) {
  // Has to come first, since both sponges look up the fake air while they are registered.
  register_fake_air(engine);
  register_sponge(engine, kSponge, {"water"});
  register_sponge(engine, kIronSponge, {"water", "lava"});
  engine.log.print("[OK] Sponge loaded");
}

}  // namespace hollowdeep::sponge
