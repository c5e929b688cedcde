/*
 * Registers the trapdoor of a door kind and handles placing and swinging it. place turns the
 * placer's look direction into a shut param2 and hangs the leaf; a right click then has to pass
 * may_open before swing changes param2 and the "open" flag together.
 */
#include "engine/server/rightclick.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/zudoors/leaves.h"

namespace hollowdeep::zudoors {
namespace {

constexpr Box kPlate{{-0.5, -0.5, -0.5}, {0.5, -0.375, 0.5}};
constexpr int kShutByFacing[] = {2, 0, 1, 3};
// Each value leaves its own index as the remainder by 4: 16, 5, 10 and 15 give 0, 1, 2 and 3.
// swing relies on this to find the shut param2 again, going from 2 to 10 and by 10 % 4 back to 2.
constexpr int kOpenByShut[] = {16, 5, 10, 15};

void place(Default& default_, ItemStack& stack, Player& placer, const Pointed& pointed) {
  Map& map = default_.engine.map;
  if (!pointed.is_node() || run_rightclick_action(map, stack, placer, pointed)) return;
  const NodeDef& there = map.def(pointed.above);
  if (!map.is_loaded(pointed.above) || !(is_open_space(there) || there.buildable_to)) return;
  if (!default_.engine.actions.may_place(placer, pointed.above)) return;
  hang_leaf(map, pointed.above, stack.name, kShutByFacing[dir_to_facedir(placer.look_dir())], placer);
  stack.take();
}

void swing(Engine& engine, NodePos pos, Node node) {
  const bool opening = !engine.map.read_meta(pos).get_int("open");
  node.param2 = opening ? kOpenByShut[node.param2 % 4] : node.param2 % 4;
  play_hinge(engine, pos, opening);
  // Only "open" is written afterwards, so the owner set by hang_leaf must survive the swap.
  engine.map.swap(pos, node);
  engine.map.meta(pos).set_int("open", opening);
}

}  // namespace

void register_trapdoor(Default& default_, const DoorKind& kind) {
  Engine& engine = default_.engine;
  NodeDef def = leaf_from(kind, "_trapdoor", "", kPlate);
  def.description = cat(kind.description, " (Trapdoor)");
  def.on_place = std::bind_front(place, std::ref(default_));
  def.on_rightclick = [&engine, kind](NodePos pos, Node node, Player& clicker, ItemStack&) {
    if (may_open(kind, engine.map.read_meta(pos), clicker)) swing(engine, pos, node);
  };
  register_node(engine, def);
}

}  // namespace hollowdeep::zudoors
