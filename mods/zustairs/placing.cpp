/*
 * Places slabs and stairs for the on_place callbacks. Both functions let the pointed node's own
 * right-click action go first, then ask for permission, set the node and take one item; a refused
 * placing takes none. For a stair, choose_stair reads the look direction and the neighbours, and
 * picks the id and param2 through two rule tables. The neighbours themselves are not changed.
 */
#include "mods/zustairs/placing.h"

#include "engine/server/rightclick.h"
#include "mods/default/functions/direct_placing.h"
#include "mods/default/functions/positions.h"

namespace hollowdeep::zustairs {
namespace {

constexpr double kSteepLook = 0.7;
constexpr int kUpsideDown = 20;  // added to a facing

using Shape = std::string Family::*;
constexpr Shape kSmall = &Family::small_corner, kLarge = &Family::large_corner, kNoChange = nullptr;

struct Stair {
  Shape shape;
  int facing;  // 0 to 3
  bool upside_down;

  int param2() const { return facing + (upside_down ? kUpsideDown : 0); }
};

// A stair of `facing`, beside a node of `side_facing`, becomes a corner. The node need not be a stair.
struct CornerRule {
  NodePos side;
  int side_facing, facing, new_facing;
  Shape upright, upside_down;
};

constexpr NodePos kLeft{-1, 0, 0}, kRight{1, 0, 0}, kBack{0, 0, -1}, kFront{0, 0, 1};

// By the first row, a stair facing 3 with a node of facing 0 on its left becomes a corner facing
// 0, small when upright and large when upside down.
constexpr CornerRule kWithStairAhead[] = {
    {kLeft, 0, 3, 0, kSmall, kLarge},  {kLeft, 2, 3, 3, kSmall, kLarge},  {kRight, 2, 1, 2, kSmall, kLarge},
    {kRight, 0, 1, 1, kSmall, kLarge}, {kFront, 3, 0, 0, kSmall, kSmall}, {kFront, 1, 0, 1, kSmall, kSmall},
    {kBack, 3, 2, 3, kSmall, kSmall},  {kBack, 1, 2, 2, kSmall, kSmall},
};

constexpr CornerRule kWithStairBehind[] = {
    {kLeft, 0, 1, 1, kLarge, kSmall},  {kLeft, 2, 1, 2, kLarge, kSmall},  {kRight, 2, 0, 3, kNoChange, kSmall},
    {kRight, 2, 3, 3, kLarge, kSmall}, {kRight, 0, 3, 0, kLarge, kSmall}, {kFront, 3, 2, 3, kLarge, kLarge},
    {kFront, 1, 2, 2, kLarge, kLarge}, {kBack, 3, 0, 0, kLarge, kLarge},  {kBack, 1, 0, 1, kLarge, kLarge},
};

// Takes 22 back to 2. Values from 4 to 19 come back as they are and match no rule.
int upright_facing(Node node) { return node.param2 >= kUpsideDown ? node.param2 - kUpsideDown : node.param2; }

// The last rule that matches wins.
Stair apply_rules(const Map& map, NodePos pos, const Stair& stair, std::span<const CornerRule> rules) {
  Stair result = stair;
  // Rules are tested against `stair`, not `result`, so one match does not set off another. A null
  // shape switches a rule off for that orientation.
  for (const CornerRule& rule : rules) {
    const Shape shape = stair.upside_down ? rule.upside_down : rule.upright;
    if (shape && stair.facing == rule.facing && upright_facing(map.get(pos + rule.side)) == rule.side_facing)
      result = {shape, rule.new_facing, stair.upside_down};
  }
  return result;
}

Stair choose_stair(const Map& map, NodePos pos, Vec3 look) {
  // The ids of corners contain this too, so a corner counts as a stair.
  const auto is_stair = [&map](NodePos at) { return contains(map.name(at), "_stair"); };

  const bool upside_down = look.y > kSteepLook;
  if (upside_down) look.x = -look.x;  // turning a node over mirrors it in x
  const int looking = dir_to_facedir(look);

  Stair stair{&Family::stair, looking, upside_down};
  // The second pass starts from the result of the first, so its rules see a facing that the first
  // may have changed. A pass without a match returns its input, so a corner already found is kept.
  if (is_stair(get_facedir_node(pos, looking))) stair = apply_rules(map, pos, stair, kWithStairAhead);
  if (is_stair(get_anti_facedir_node(pos, stair.param2())) || is_stair(get_anti_facedir_node(pos, looking)))
    stair = apply_rules(map, pos, stair, kWithStairBehind);
  return stair;
}

}  // namespace

void place_slab(Default& default_, const Family& family, ItemStack& stack, Player& placer, const Pointed& pointed) {
  Map& map = default_.engine.map;
  if (!pointed.is_node() || run_rightclick_action(map, stack, placer, pointed)) return;

  // The merged block replaces the slab that is already there, so permission is asked for `under`.
  if (placer.controls.sneak && map.is(pointed.under, family.slab)) {
    if (!default_.engine.actions.may_place(placer, pointed.under)) return;
    map.set(pointed.under, family.merged);
  } else {
    const NodePos target = placing_target(map, pointed);
    if (!may_build_at(default_.engine, placer, target)) return;
    map.set(target, family.slab, placer.look_dir().y > kSteepLook ? kUpsideDown : 0);
  }
  stack.take();
}

void place_stair(Default& default_, const Family& family, ItemStack& stack, Player& placer, const Pointed& pointed) {
  Map& map = default_.engine.map;
  if (!pointed.is_node() || run_rightclick_action(map, stack, placer, pointed)) return;
  if (!may_build_at(default_.engine, placer, pointed.above)) return;

  const Stair stair = choose_stair(map, pointed.above, placer.look_dir());
  // `shape` is not null here: it starts as Family::stair, and apply_rules skips null shapes.
  map.set(pointed.above, family.*stair.shape, stair.param2());
  stack.take();
}

}  // namespace hollowdeep::zustairs
