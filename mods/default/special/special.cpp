/*
 * Registers the nodes of the start dungeon and calls the other registrations of special nodes in
 * turn. Both walls are built on `dungeon_stone`, so a change there reaches walls and floor alike.
 */
#include "mods/default/special/special.h"

#include "mods/default/blocks/node_rows.h"

namespace hollowdeep {
namespace {

NodeDef dungeon_stone(std::string_view id, std::string_view description, std::string_view image) {
  NodeDef def = node_from({id, description, {image}, cracky(3000), kBlastProof}, node_sound_defaults());
  def.is_ground_content = false;
  return def;
}

NodeDef dungeon_wall(std::string_view id, std::string_view description, bool walkable) {
  NodeDef def = dungeon_stone(id, description, "blocks_bricks_stones_smooth.png");
  def.drawtype = Drawtype::glasslike;
  def.light_passes = true;
  def.walkable = walkable;
  return def;
}

void register_start_dungeon(Engine& engine) {
  // The two walls differ only in id, description and `walkable`, so the secret one looks the same
  // but can be walked through. The "dungeon" in all three ids matters: the spawner looks for it in
  // the name of the node below.
  register_node(engine, dungeon_wall("default:start_dungeon_wall", "Stone Wall", true));
  register_node(engine, dungeon_wall("default:secret_start_dungeon_wall", "Secret Stone Wall", false));
  register_node(engine,
                dungeon_stone("default:start_dungeon_floor", "Stone Floor", "blocks_bricks_stones_square_smooth.png"));
}

}  // namespace

void register_special_nodes(Default& d) {
  register_teleport_pad(d);
  register_beacons(d);
  register_spawner(d);
  register_event_nodes(d);
  register_start_dungeon(d.engine);
  register_wikki(d);
}

}  // namespace hollowdeep
