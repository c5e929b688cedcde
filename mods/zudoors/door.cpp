/*
 * Registers one kind of door: an item and two node halves, each in a plain form and a mirrored one
 * whose id ends in "2". The behaviour sits in `Door`, and the node callbacks hold copies of it.
 * Clicks and signals both end in `toggle`, which turns the top by its own meta and then writes the
 * bottom to match. The state between calls lives in the map, in the nodes and in the meta keys
 * `open`, `r`, `unlocked` and `last_level`.
 */
#include "engine/server/rightclick.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/functions/on_moved.h"
#include "mods/zudoors/leaves.h"

namespace hollowdeep::zudoors {
namespace {

constexpr Box kLeaf{{-0.5, -0.5, -0.5}, {0.5, 0.5, -0.375}};
// Reaches down to -1.5, one node below the top's own cell, so a single selection box covers both
// halves.
constexpr Box kBothLeaves{{-0.5, -1.5, -0.5}, {0.5, 0.5, -0.375}};

// A door is addressed by its top half, whose meta has the last word.
class Door {
 public:
  Door(Default& default_, gstone::Gstone& gstone, const DoorKind& kind)
      : default_(default_), gstone_(gstone), kind_(kind) {}

  std::string group() const { return cat("door", kind_.name); }

  void place(ItemStack& stack, Player& placer, const Pointed& pointed) const {
    if (!pointed.is_node() || run_rightclick_action(map_, stack, placer, pointed)) return;
    const auto top = room_for_top(pointed.above);
    if (!top) return void(placer.quiet_outcome = no_room_for_top(pointed.above));
    // The aimed cell is one of the two halves, and the other may be nearer a reincarnator.
    const NodePos halves[] = {pointed.above, *top == pointed.above ? top->below() : *top};
    if (!may_place_all(engine_.actions, placer, halves)) return;

    const int facing = dir_to_facedir(placer.look_dir());
    // Decided once, before anything is hung, so both halves get the same form.
    const bool mirrored = has_twin(pointed.above, facing);
    for (const auto& [pos, half] : {std::pair(*top, "_t"), std::pair(top->below(), "_b")}) {
      hang_leaf(map_, pos, kind_.id(cat(half, mirrored ? "2" : "")), facing, placer);
      // `toggle` learns from this key, not from the node's name, that the door is mirrored.
      if (mirrored) map_.meta(pos).set_int("r", 1);
    }
    stack.take();
  }

  void right_clicked(NodePos top, const Player& clicker, ItemStack& wielded) const {
    // A click on the bottom arrives with the cell above it, which need not hold a top.
    if (!is_half(top, "_t") || !may_open(kind_, map_.read_meta(top), clicker)) return;
    if (needs_key(map_.read_meta(top))) {
      if (wielded.name != "default:d_key") return;
      // One key is used up, and from then on the meta keeps the door unlocked.
      map_.meta(top).set_int("unlocked", 1);
      wielded.take();
    }
    toggle(top);
  }

  // Any change of level toggles the door, whoever owns it.
  void follow_signal(NodePos top) const {
    const int level = gstone_.get_level(top);
    if (level == map_.read_meta(top).get_int("last_level")) return;
    // Stored before toggling, so that the same level does not toggle twice. A change flips the
    // door and does not set it, so one opened by hand closes at the next change.
    map_.meta(top).set_int("last_level", level);
    toggle(top);
  }

  // A dig of either half takes the other.
  std::optional<NodePos> other_half(NodePos pos) const {
    const bool top = is_half(pos, "_t");
    const NodePos other = top ? pos.below() : pos.above();
    if (!is_half(other, top ? "_b" : "_t")) return std::nullopt;
    return other;
  }

  // Runs once the top has gone. Removing the bottom leads on to `bottom_removed`, which finds no
  // top above and ends the chain.
  void top_removed(NodePos pos, Node) const {
    if (is_half(pos.below(), "_b")) engine_.actions.remove_node(pos.below());
  }

  void bottom_removed(NodePos pos, Node) const {
    if (is_half(pos.above(), "_t")) map_.set(pos.above(), Node{kAir});
  }

 private:
  // Prefers to hang down from the aimed cell: aiming at height 5 puts the top at 5 if 4 is open,
  // or else at 6 if that is. The result is empty if the aimed cell is blocked or neither neighbour
  // is open.
  std::optional<NodePos> room_for_top(NodePos aimed) const {
    if (!is_open_space(map_.def(aimed))) return std::nullopt;
    if (is_open_space(map_.def(aimed.below()))) return aimed;
    if (is_open_space(map_.def(aimed.above()))) return aimed.above();
    return std::nullopt;
  }

  std::string no_room_for_top(NodePos aimed) const {
    if (!is_open_space(map_.def(aimed)))
      return cat("a door goes only into open air or water; ", map_.name(aimed), " is at ", format_pos(aimed));
    return cat("a door needs open air or water above or below ", format_pos(aimed), " too");
  }

  // A door beside a closed one of its kind is hung the other way round, and the two make a double door.
  bool has_twin(NodePos pos, int facing) const {
    for (const NodePos offset : Area{{-1, 0, -1}, {1, 0, 1}})
      if (offset.x + offset.z != 0 && map_.def(pos + offset).groups[group()] && map_.get(pos + offset).param2 == facing)
        return true;
    return false;
  }

  // An open door, a mirrored one and one unlocked earlier ask for no key.
  bool needs_key(const NodeMeta& meta) const {
    return kind_.lock == DoorKind::Lock::key && !meta.get_int("open") && !meta.get_int("r") &&
           !meta.get_int("unlocked");
  }

  void toggle(NodePos top) const {
    const bool mirrored = map_.read_meta(top).get_int("r"), opening = !map_.read_meta(top).get_int("open");
    Node node = map_.get(top);
    // Mirrored doors turn the other way. From 2, a plain door opens to 3 and closes with (3 + 3) %
    // 4 = 2; a mirrored one opens with (2 + 3) % 4 = 1 and closes to 2. Adding 3 acts as -1
    // without letting the sum go negative.
    node.param2 = (node.param2 + (opening != mirrored ? 1 : 3)) % 4;
    play_hinge(engine_, top, opening);
    // Swapped and not set anew, because the meta has to survive for the next toggle.
    map_.swap(top, node);
    map_.meta(top).set_int("open", opening);

    if (!is_half(top.below(), "_b")) return;
    // Built from the top's state and not turned by itself, so a bottom that was out of step is
    // brought back in line.
    map_.swap(top.below(), engine_.items.node(kind_.id(mirrored ? "_b2" : "_b"), node.param2));
    map_.meta(top.below()).set_int("open", opening);
  }

  bool is_half(NodePos pos, std::string_view half) const {
    return map_.is(pos, kind_.id(half)) || map_.is(pos, kind_.id(half) + "2");
  }

  Default& default_;
  gstone::Gstone& gstone_;
  DoorKind kind_;
  // Initialised from `default_`, and `map_` from this, so the order of these declarations matters.
  Engine& engine_ = default_.engine;
  Map& map_ = engine_.map;
};

NodeDef half_from(const Door& door, const DoorKind& kind, std::string_view half, Box selection) {
  NodeDef def = leaf_from(kind, half, half, kLeaf);
  def.description = "You, hacker, you!";
  def.groups = def.groups.with({{door.group(), 1}, {"not_in_creative_inventory", 1}});
  def.drop = kind.id();
  def.selection_box.fixed = {selection};
  def.extras.set(OtherHalf{std::bind_front(&Door::other_half, door)});
  return def;
}

}  // namespace

void register_door_halves(Default& default_, gstone::Gstone& gstone, const DoorKind& kind) {
  Engine& engine = default_.engine;
  // A local, of which the callbacks below take copies. The copies refer to `default_` and
  // `gstone`, so those two must outlive the registered nodes.
  const Door door(default_, gstone, kind);

  NodeDef top = half_from(door, kind, "_t", kBothLeaves);
  top.on_rightclick = [door](NodePos pos, Node, Player& clicker, ItemStack& held) {
    door.right_clicked(pos, clicker, held);
  };
  top.after_destruct = std::bind_front(&Door::top_removed, door);
  top.extras.set(gstone::Member{std::bind_front(&Door::follow_signal, door)});

  // The top half's selection box covers this one, so a click here is a click on the top.
  NodeDef bottom = half_from(door, kind, "_b", {});
  bottom.on_rightclick = [door](NodePos pos, Node, Player& clicker, ItemStack& held) {
    door.right_clicked(pos.above(), clicker, held);
  };
  bottom.after_destruct = std::bind_front(&Door::bottom_removed, door);

  for (const NodeDef* half : {&top, &bottom}) register_node(engine, *half);
  // The mirrored forms reuse the finished definitions, drop and callbacks included, under a second
  // id.
  for (const NodeDef* half : {&bottom, &top}) engine.items.register_node(half->name + "2", *half);

  ItemDef item = item_from({kind.id(), kind.description, cat(kind.texture, "_i.png")});
  item.wield_image = item.inventory_image;
  item.on_place = std::bind_front(&Door::place, door);
  register_item(engine, item);
}

}  // namespace hollowdeep::zudoors
