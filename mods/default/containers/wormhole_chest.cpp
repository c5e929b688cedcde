/*
 * Defines the wormhole chest, a node that opens a list belonging to the player who looks and draws
 * particles towards itself. Its construction therefore sets only a screen and an infotext, with no
 * list to size, and its timer adds the particles to the upkeep inherited from chest_from().
 */
#include "mods/default/blocks/node_rows.h"
#include "mods/default/containers/chest.h"
#include "mods/default/containers/containers.h"
#include "mods/default/forms/pieces.h"
#include "mods/default/functions/on_moved.h"

namespace hollowdeep {
namespace {

constexpr int kParticlesPerSecond = 15;

// The chest holds nothing itself: each player sees a list of their own in it.
Form wormhole_screen(const Map&, NodePos) {
  Frame frame(9, 7.2);
  frame.colour = "#30204c";
  frame.tint = "^[colorize:#4a008a:100";
  return frame.form().append(chest_lists(kOwnInventory, "wormhole"));
}

// Each axis of the offset takes its sign from side: a side of -1 and a fraction of 0.4 give -0.4.
// The velocity points back to the centre, while the slight acceleration points outwards and slows
// the particle.
void draw_in_particle(Engine& engine, NodePos pos) {
  Vec3 side, offset;
  for (int axis = 0; axis < 3; ++axis) {
    side[axis] = engine.random.between(-1, 1);
    offset[axis] = side[axis] * engine.random.real();
  }
  engine.effects.add_particle({.texture = "particles_wormhole.png",
                               .pos = pos.centre() + offset,
                               .velocity = normalized(-offset),
                               .acceleration = side * 0.1,
                               .life = 0.5});
}

}  // namespace

void register_wormhole_chest(Default& d) {
  Engine& engine = d.engine;
  NodeDef def = chest_from(d, kWormholeChest, wormhole_screen);
  def.groups.set("choppy", 225000 + iron_id);
  def.groups.set("blast_resist", 3000);
  // The yield comes from on_destruct, as 1 to 8 obsidian, instead of from a drop.
  def.drop = "";

  def.on_construct = [&engine](NodePos pos) {
    renew_chest_screen(engine.map, pos, wormhole_screen);
    engine.map.meta(pos).set("infotext", "Wormhole chest");
  };
  def.on_destruct = [&engine](NodePos pos) {
    engine.actions.spawn_item(pos, {"default:obsidian", engine.random.between(1, 8)});
  };
  def.extras.set(OnMoved{});
  // Each call queues 15 particles whatever the elapsed time, so the rate per second holds only
  // while the timer fires once a second. The random delays spread them out instead of showing them
  // in one burst. The inherited handler still runs, and its result is passed on.
  def.on_timer = [&engine, upkeep = def.on_timer](NodePos pos, double elapsed) {
    for (int i = 0; i < kParticlesPerSecond; ++i)
      engine.after(engine.random.real(), [&engine, pos] { draw_in_particle(engine, pos); });
    return upkeep(pos, elapsed);
  };
  register_node(engine, def);
}

}  // namespace hollowdeep
