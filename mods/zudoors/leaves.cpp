/*
 * Supplies what the door and trapdoor kinds share: a node definition built from a DoorKind, a
 * placed leaf with its metadata, the check on who may open it, and the hinge sound. hang_leaf
 * stores the owner's name that may_open compares later, so both must use the same key.
 */
#include "mods/zudoors/leaves.h"

#include "mods/default/blocks/node_rows.h"

namespace hollowdeep::zudoors {

NodeDef leaf_from(const DoorKind& kind, std::string_view suffix, std::string_view texture_suffix, Box box) {
  const std::string id = kind.id(suffix), tile = cat(kind.texture, texture_suffix, ".png");
  NodeDef def = node_from({id, "", {tile}, kind.dig, kind.blast_resist}, node_sound_stone_defaults());
  def.drawtype = Drawtype::nodebox;
  def.node_box.fixed = {box};
  def.param2 = Param2::facedir;
  def.light_passes = true;
  return def;
}

bool is_open_space(const NodeDef& def) {
  return def.id == kAir || def.name == "default:hot_air" ||
         (def.liquid.type != Liquid::Type::none && contains(def.name, "water"));
}

bool may_open(const DoorKind& kind, const NodeMeta& meta, const Player& clicker) {
  // A key lock is treated like an owner lock here: only Lock::none skips the comparison of names.
  return kind.lock == DoorKind::Lock::none || meta.get("owner") == clicker.name();
}

void hang_leaf(Map& map, NodePos pos, std::string_view id, int param2, const Player& owner) {
  map.set(pos, id, param2);
  map.meta(pos).set("owner", owner.name());
  map.meta(pos).set_int("open", 0);
}

void play_hinge(Engine& engine, NodePos pos, bool opening) {
  engine.effects.play({.name = opening ? "door_open" : "door_close", .pos = pos, .gain = 0.3, .max_hear_distance = 10});
}

}  // namespace hollowdeep::zudoors
