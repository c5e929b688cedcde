/*
 * Makes a lamp from a dark and a lit node, each of which reads its level when updated and turns
 * into the other once that level no longer suits it.
 */
#include "mods/gstone/parts.h"

namespace hollowdeep::gstone {
namespace {

constexpr NodeRow kDark{"gstone:lamp", "gstone Lamp", {"blocks_gstones_lamp_off.png"}, cracky(5000), 0, {kJoinsWires}};
constexpr NodeRow kLit{"gstone:lamp_on",       "",      {"blocks_gstones_lamp_on.png"}, cracky(5000), 0,
                       {kJoinsWires, kHidden}, kDark.id};

}  // namespace

void register_lamps(Gstone& gstone) {
  Map& map = gstone.engine.map;

  NodeDef dark = node_from(kDark, node_sound_stone_defaults());
  update_when_placed(dark, [&gstone, &map](NodePos pos) {
    // The strength of the signal doesn't matter: a lamp that receives 1 shines at 14 just like one
    // that receives 16.
    if (gstone.get_level(pos) > 0) map.swap(pos, kLit.id);
  });
  register_node(gstone.engine, dark);

  NodeDef lit = node_from(kLit, node_sound_stone_defaults());
  lit.light_source = 14;
  // Forced, because without it a stored level that is already 0 would leave the neighbours
  // unwoken.
  lit.after_destruct = [&gstone](NodePos pos, Node) { gstone.set_level(pos, 0, true); };
  // Replaced rather than swapped, so that it forgets its block power and tells its neighbours.
  update_when_placed(lit, [&gstone, &map](NodePos pos) {
    if (gstone.get_level(pos) == 0) map.set(pos, kDark.id, map.get(pos).param2);
  });
  register_node(gstone.engine, lit);
}

}  // namespace hollowdeep::gstone
