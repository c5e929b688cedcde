/*
 * Cooks items over burning fuel, in less time than the recipes state. Each run of the rule builds
 * a FurnaceRun from the node's metadata, plays through one second tick by tick and writes the
 * counters back. Its result tells show_working() whether the furnace is busy, and the screen is
 * then drawn from the saved counters. The idle and the active node share one rule.
 */
#include "mods/ampforge/appliances/appliances.h"
#include "mods/ampforge/framework/machine.h"
#include "mods/ampforge/framework/screens.h"
#include "mods/ampforge/framework/slots.h"
#include "mods/default/forms/pieces.h"

namespace hollowdeep::ampforge {
namespace {

// Burning and cooking are counted in ticks.
constexpr int kTicksInSecond = 20;
// A recipe of 3 seconds needs 3 * 16 = 48 ticks, which is 2.4 seconds.
constexpr double kTicksInCookingSecond = kTicksInSecond * 0.8;

constexpr BarImages kFire{"textures_fire_b.png", "textures_fire_a.png"};

// The part that is the same for each furnace, built once; show_screen() takes a copy and adds the
// fire.
Form fixed_screen() {
  Frame frame(9, 8.2);
  frame.tint = "^[colorize:#8a8a8a:150";
  return frame.form()
      .append(armour_lists())
      .append(sort_buttons())
      .append(player_lists({0, 4.2}))
      .append(fuel_slot())
      .append(production_slots());
}

void show_screen(Map& map, NodePos pos, Form screen) {
  const NodeMeta& meta = map.read_meta(pos);
  const double lasts = meta.get_float("fburntime");
  // With 200 of 800 ticks burnt, 75 percent is left. The test for 0 keeps a furnace that was never
  // lit from dividing by it.
  const double fuel_left = lasts == 0 ? 0 : 100 - meta.get_float("ftime") / lasts * 100;
  set_screen(map, pos, screen.append(picture(image_location, filled(kFire, fuel_left))));
}

// One second in the life of one furnace. It holds the counters only while it runs; between runs
// they are in the metadata.
class FurnaceRun {
 public:
  FurnaceRun(Ampforge& a, NodePos pos) : recipes_(a.engine.recipes), meta_(a.map.meta(pos)) {}

  // Whether the furnace is at work when the second ends.
  bool run() {
    int ticks = 0;
    // Fire comes first in each tick: the first tick without it ends the loop, and the cooking done
    // so far is kept for the next run.
    for (; ticks < kTicksInSecond && burn(); ++ticks) cook();
    meta_.set_float("stime", cooked_);
    meta_.set_float("ftime", burnt_);
    meta_.set_float("fburntime", fuel_lasts_);
    // A furnace that has just used up its input counts as idle, even if its fuel still burns.
    return ticks == kTicksInSecond && !inventory_.is_empty("src");
  }

 private:
  // Fuel is lit only for something that can be cooked, but then burns to its end.
  bool burn() {
    if (burnt_ < fuel_lasts_) {
      ++burnt_;
      return true;
    }
    if (dish_.output.empty()) return false;
    const CraftResult fuel = recipes_.burn(inventory_.get("fuel", 1));
    if (fuel.seconds <= 0) return false;
    // Keeps the fraction: a fuel of 30.5 ticks ends at 31, so the next one starts at 0.5.
    burnt_ -= fuel_lasts_;
    fuel_lasts_ = kTicksInSecond * fuel.seconds;
    // The slot gets what the recipe leaves of the fuel.
    inventory_.set("fuel", 1, fuel.remaining.front());
    return true;
  }

  // What finds no room in `dst` stays ready.
  void cook() {
    const double needed = kTicksInCookingSecond * dish_.seconds;
    if (++cooked_ < needed) return;
    // Ticks spent waiting for room are not added up, or they would count towards a longer dish put
    // in `src` meanwhile.
    cooked_ = needed;
    if (!dish_ || !inventory_.has_room("dst", dish_.output)) return;
    inventory_.add("dst", dish_.output);
    inventory_.set("src", 1, dish_.remaining.front());
    cooked_ = 0;
    // Within a run `src` changes only here, so this is the one place that has to look again.
    dish_ = look_up();
  }

  CraftResult look_up() const { return recipes_.cook(inventory_.get("src", 1)); }

  // The order of these members matters: look_up() fills dish_ from recipes_ and inventory_, and
  // inventory_ comes from meta_.
  const Recipes& recipes_;
  NodeMeta& meta_;
  Inventory& inventory_ = meta_.inventory();
  CraftResult dish_ = look_up();
  double cooked_ = meta_.get_float("stime");
  double burnt_ = meta_.get_float("ftime");
  double fuel_lasts_ = meta_.get_float("fburntime");
};

// Among tubes it is placed and dug as the stone furnace is.
template <class Action>
Action as_stone_furnace(Ampforge& a, Action NodeDef::*action) {
  // The test is made at each call and not at registration, because tube_scanforobjects may be
  // filled later. Without the package, the stone furnace or its handler, nothing happens.
  return [&a, action](auto&&... arguments) {
    const NodeDef* furnace = a.tube_scanforobjects ? a.items.find_node("default:furnace") : nullptr;
    if (furnace && furnace->*action) (furnace->*action)(arguments...);
  };
}

NodeDef idle_furnace(Ampforge& a, const Form& screen) {
  NodeDef def = machine_from(
      a, {"ampforge:iron_furnace", "Iron furnace", {}, cracky(20000 + iron_id), 0, {{"energy_consumer", 1}}},
      "An improved furnace created by steel ingots.", node_sound_stone_defaults());
  def.tiles = front_tiles("duvra_iron_furnace_side.png", "duvra_iron_furnace_front.png");
  face_placer(def);
  // The closure keeps its own copy of the screen, since it outlives the one in
  // register_iron_furnace().
  def.on_construct = [&a, screen](NodePos pos) {
    NodeMeta& meta = a.map.meta(pos);
    meta.inventory().set_size("src", 1);
    meta.inventory().set_size("dst", 4);
    meta.inventory().set_size("fuel", 1);
    meta.set("infotext", ampforge_create_infotext(a.map.name(pos)));
    show_screen(a.map, pos, screen);
  };
  // Unlike in the electric machines, a product may go straight back in.
  def.inventory.allow_move = [&a](const SlotMove& move) { return admitted(a, move.pos, move.to_list, move.stack); };
  def.after_place_node = as_stone_furnace(a, &NodeDef::after_place_node);
  def.after_dig_node = as_stone_furnace(a, &NodeDef::after_dig_node);
  return def;
}

}  // namespace

void register_iron_furnace(Ampforge& a) {
  const Form screen = fixed_screen();
  const NodeDef idle = idle_furnace(a, screen);
  // Derived from the idle node, which therefore has to be complete first.
  const NodeDef active = active_form(idle, Tile("duvra_furnace_front_active.png", Tile::Animation{32, 32, 0.8}));
  register_node(a.engine, idle);
  register_node(a.engine, active);

  const auto run = [&a, screen](NodePos pos, Node) {
    // run() saves the counters before the node or its screen is touched, and show_screen() reads
    // them back.
    show_working(a.map, pos, FurnaceRun(a, pos).run());
    show_screen(a.map, pos, screen);
  };
  a.map.register_rule({.nodes = {idle.name, active.name}, .action = run});
}

}  // namespace hollowdeep::ampforge
