/*
 * Registers a bed as one item that sets two nodes. The bottom stands at the target and the top one
 * node farther along the player's look; both share a `param2`, from which `other_half` finds
 * either one from the other. Digging one half removes its partner, and a right-click on either
 * puts the player to bed at night. Placing records the bottom's position per player in
 * `Default::beds`, while lying down sets a mark in `Default::in_bed` that leaving the game clears.
 */
#include "mods/zubeds/zubeds.h"

#include "engine/server/rightclick.h"
#include "mods/default/blocks/shaped_nodes.h"
#include "mods/default/functions/direct_placing.h"
#include "mods/default/functions/id_key.h"
#include "mods/default/functions/on_moved.h"
#include "mods/default/functions/positions.h"
#include "mods/default/player/language.h"
#include "mods/default/player/sleep.h"
#include "mods/zuwool/zuwool.h"

namespace hollowdeep::zubeds {
namespace {

constexpr std::string_view kBed = "zubeds:red", kBottom = "zubeds:red_bottom", kTop = "zubeds:red_top";

constexpr GroupList kGroups{cutty(8000), {"flammable", 2}, {"bed", 1}, {"red_bed", 1}};

struct Half {
  std::string_view id;
  ShortList<std::string_view, 6> tiles;
  double legs_x;  // where its two legs begin, in sixteenths
};

constexpr Half kHalves[] = {
    {kBottom,
     {"textures_beds_bottom_red.png^[transformR270", "textures_beds_bottom.png", "textures_beds_front_red.png"},
     -8},
    {kTop,
     {"textures_beds_top_red.png^[transformR270", "textures_beds_bottom.png", "textures_beds_back.png",
      "textures_beds_front_red.png", "textures_beds_left_red.png^[transformFX", "textures_beds_left_red.png"},
     6.5},
};

// The halves are drawn along x, a quarter turn off the facing that leads from the bottom to the top.
int param2_of(int facing) { return (facing + 3) % 4; }
// Undoes `param2_of`: facing 0 is stored as 3, and (3 + 1) % 4 is 0 again.
int facing_of(Node half) { return (half.param2 + 1) % 4; }

// Unlike the engine's facing, this one prefers x on a tie.
int facing_along(Vec3 look) {
  // Dropping the smaller axis leaves no tie for `dir_to_facedir`: a look of 0.5 along both x and z
  // counts as x. Height is ignored.
  return dir_to_facedir(std::abs(look.x) >= std::abs(look.z) ? Vec3{look.x, 0, 0} : Vec3{0, 0, look.z});
}

void place_bed(Default& default_, ItemStack& stack, Player& placer, const Pointed& pointed) {
  Map& map = default_.engine.map;
  // A right-click action of the node aimed at takes precedence over placing.
  if (!pointed.is_node() || run_rightclick_action(map, stack, placer, pointed)) return;

  const int facing = facing_along(placer.look_dir());
  const NodePos bottom = placing_target(map, pointed), top = get_facedir_node(bottom, facing);
  // Both cells are checked before either is set, so a refusal leaves no half bed and costs no
  // item.
  if (!may_build_at(default_.engine, placer, bottom) || !may_build_at(default_.engine, placer, top)) return;

  map.set(top, kTop, param2_of(facing));
  map.set(bottom, kBottom, param2_of(facing));
  stack.take();

  std::vector<NodePos>& beds = default_.beds[placer];
  // A bed set where one of the player's is already listed adds no second entry.
  if (std::ranges::find(beds, bottom) == beds.end()) beds.push_back(bottom);
}

void lie_down(Default& default_, Player& player, NodePos pos) {
  const double time = default_.engine.clock.time_of_day();
  // Both ends are exclusive, so at exactly `kDawn` or `kDusk` a player may lie down.
  if (time > kDawn && time < kDusk)
    return tell(default_, player, {.en = "You can only sleep at night", .ru = "Спать можно только ночью"});

  // Marked only if the move worked; otherwise a player would count as in bed while standing
  // elsewhere.
  if (player.set_pos(raised(pos, 0.25))) default_.in_bed.set(player);
}

// Where the other half of the bed that `half` belongs to stands, if it does.
std::optional<NodePos> other_half(const Engine& engine, NodePos pos, Node half) {
  // `half` is passed in and not read from the map, because after a dig the node at `pos` is no
  // longer the bed.
  const bool bottom = engine.items.name(half) == kBottom;
  if (!bottom && engine.items.name(half) != kTop) return std::nullopt;
  // The facing leads from the bottom to the top, so the top has to look backwards along it.
  const NodePos other = bottom ? get_facedir_node(pos, facing_of(half)) : get_anti_facedir_node(pos, facing_of(half));
  if (!engine.map.is(other, bottom ? kTop : kBottom)) return std::nullopt;
  return other;
}

// Not an after-dig action: that waits a step, in which the other half could be dug for a second bed.
void remove_other_half(Engine& engine, NodePos pos, Node dug, Object*) {
  if (const auto other = other_half(engine, pos, dug)) engine.actions.remove_node(*other);
}

NodeDef half_node(Default& default_, const Half& half) {
  // In sixteenths: a slab 6 high across the whole node, and below it two legs 1.5 wide and 3 high
  // at the z edges. `legs_x` puts them at the outer end of either half: from -8 for the bottom,
  // and from 6.5 to 8 for the top.
  const Box boxes[] = {{{-8, -5, -8}, {8, 1, 8}},
                       {{half.legs_x, -8, -8}, {half.legs_x + 1.5, -5, -6.5}},
                       {{half.legs_x, -8, 6.5}, {half.legs_x + 1.5, -5, 8}}};

  NodeDef def =
      node_from({.id = half.id, .description = "Red Bed", .tiles = half.tiles, .groups = kGroups, .drop = kBed});
  def.groups.set("not_in_creative_inventory", 1);
  shape_with_facing(def, boxes);
  def.on_rightclick = [&default_](NodePos pos, Node, Player& clicker, ItemStack&) { lie_down(default_, clicker, pos); };
  // For callers that know just a position: it reads the node from the map as it stands at the time
  // of the call.
  def.extras.set(
      OtherHalf{[&engine = default_.engine](NodePos pos) { return other_half(engine, pos, engine.map.get(pos)); }});
  return def;
}

// Beds once came in every colour of wool.
void register_old_colours(Actions& actions) {
  for (const std::string_view colour : zuwool::colours) {
    const std::string key = id_key(colour);
    // Red is left out because its ids are the alias targets themselves. The `beds:` names differ,
    // so they need an alias for Red too.
    if (colour != "Red") {
      actions.register_alias(cat("zubeds:", key, "_bottom"), kBottom);
      actions.register_alias(cat("zubeds:", key, "_top"), kTop);
    }
    actions.register_alias(cat("beds:bed_bottom_", key), kBottom);
    actions.register_alias(cat("beds:bed_top_", key), kTop);
  }
}

}  // namespace

Zubeds::Zubeds(Engine& engine, Default& default_) {
  ItemDef bed = item_from({kBed, "Red Bed", "items_beds_red.png", kGroups});
  // The callbacks hold `default_` and `engine` by reference, so both must outlive the
  // registrations.
  bed.on_place = std::bind_front(place_bed, std::ref(default_));
  register_item(engine, bed);
  for (const Half& half : kHalves) register_node(engine, half_node(default_, half));
  register_old_colours(engine.actions);

  engine.recipes.shaped(kBed, {{"group:wool", "group:wool", "group:wool"}, {"group:wood", "group:wood", "group:wood"}});
  engine.hooks.node_dug.add(std::bind_front(remove_other_half, std::ref(engine)));
  engine.hooks.leave.add([&default_](Player& player) { default_.in_bed.erase(player); });
  engine.log.print("[OK] zubeds loaded!");
}

}  // namespace hollowdeep::zubeds
