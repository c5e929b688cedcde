/*
 * Registers the TNT node, its fuse and its swayer, and provides the explosion that both TNT and
 * rodi use. Placing the node records its owner, a punch by that owner lights it, and the fuse ends
 * in boom.
 */
#include "mods/tnt/tnt.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/tnt/blast.h"

namespace hollowdeep::tnt {
namespace {

void register_tnt_node(Default& default_) {
  Engine& engine = default_.engine;
  NodeDef def = node_from({kTnt, "", {"blocks_tnt_top.png", "blocks_tnt_top.png", "blocks_tnt.png"}, diggy(4000)});
  def.after_place_node = [&engine](NodePos pos, Player& placer, ItemStack&, const Pointed&) {
    engine.map.meta(pos).set("owner", placer.name());
  };
  def.on_punch = [&default_](NodePos pos, Node, Player& puncher) {
    if (default_.engine.map.read_meta(pos).get("owner") != puncher.name()) return;
    // A blast digs what a ghost may not dig by hand.
    if (default_.isghost.has(puncher))
      return void(puncher.quiet_outcome = "a ghost lights no TNT; it comes back to life at a reincarnator");
    light(default_.engine, pos, puncher);
  };
  register_node(engine, def);
}

}  // namespace

Tnt::Tnt(Engine& engine, Default& default_, rodi::Rodi& rodi) {
  register_tnt_node(default_);
  register_fuse(default_);
  register_swayer(engine);
  // default_ is held by reference and must outlive rodi's use of this callback. The last argument
  // is ignored.
  rodi.boom = [&default_](Vec3 pos, Object& effector, double power, double) { boom(default_, pos, &effector, power); };
  engine.log.print("[OK] TNT (by kelverd) loaded");
}

void boom(Default& default_, Vec3 pos, Object* effector, double power) {
  default_.engine.effects.play({.name = "tnt_explode", .pos = pos, .gain = 1.5, .max_hear_distance = 128});
  const Blast blast{pos, effector, power};
  // Objects go first, so that walls still standing shelter them; break_nodes would otherwise open
  // the lines of sight.
  strike_objects(default_, blast);
  break_nodes(default_.engine, blast);
}

}  // namespace hollowdeep::tnt
