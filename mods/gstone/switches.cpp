/*
 * Right-clicks swap a mounted node between an off and an on form, and Switch changes the power of
 * its support and its own level along with it. A lever stays on until it is clicked again, while a
 * button is turned off by a Pulse after a second. The node callbacks hold copies of one Switch,
 * and destroying an on form withdraws what it gave.
 */
#include "mods/default/functions/positions.h"
#include "mods/gstone/parts.h"
#include "mods/gstone/pulse.h"

// Levers and buttons. While on, they feed the block that they are mounted on.
namespace hollowdeep::gstone {
namespace {

constexpr double kPressSeconds = 1;

struct ButtonMaterial {
  std::string_view id, description, tile, ingredient;
};

constexpr ButtonMaterial kButtonMaterials[] = {
    {"stone", "Stone button", "blocks_stones_common.png", "default:stone"},
    {"wood", "Wooden button", "blocks_woods_common.png", "default:wood"},
};

class Switch {
 public:
  Switch(Gstone& gstone, std::string_view off, std::string_view on)
      : gstone_(gstone), off_(gstone.engine.items.id(off)), on_(gstone.engine.items.id(on)) {}

  void turn(NodePos pos, bool on) const {
    // The support changes before the level does, so neighbours told by set_level already find its
    // new power. Turning on adds kStrong, 2, and turning off takes the same 2 away, so the two
    // must stay paired.
    gstone_.power(pos, support(pos, gstone_.engine.map.get(pos)), on ? kStrong : -kStrong);
    if (gstone_.switch_form(pos, on ? off_ : on_, on ? on_ : off_)) gstone_.set_level(pos, on ? kFullLevel : 0, true);
  }

  // The neighbours are told twice, since some of them read the support.
  void removed_while_on(NodePos pos, Node old) const {
    gstone_.set_level(pos, 0, true);
    // The switch has already left its cell, so the side it was mounted on has to come from the old
    // node.
    gstone_.power(pos, support(pos, old), -kStrong);
    gstone_.set_level(pos, 0, true);
  }

 private:
  // With a mounting direction of (0, -1, 0), a switch at (4, 10, 7) has its support at (4, 9, 7).
  static NodePos support(NodePos pos, Node node) { return pos + get_wallmounted_dir(node.param2); }

  Gstone& gstone_;
  ContentId off_, on_;
};

NodeDef switch_from(const NodeRow& row, Drawtype drawtype) {
  NodeDef def = part_from(row, drawtype, node_sound_defaults());
  def.walkable = false;
  mount_on_wall(def);
  return def;
}

void register_levers(Gstone& gstone) {
  constexpr std::string_view kOff = "gstone:lever_off", kOn = "gstone:lever_on";
  // The ids are asked for before either form is registered, because the callbacks in both
  // definitions need the finished Switch.
  const Switch lever(gstone, kOff, kOn);

  NodeDef def = switch_from(
      {kOff, "Lever", {"textures_gstone_lever_mesh.png"}, diggy(3000), 0, {kAttached, kJoinsWires}}, Drawtype::mesh);
  def.mesh = "lever_on.obj";  // the two model files bear each other's names
  def.visual_scale = 0.5;
  def.selection_box.wall_bottom = Box{{-0.3, -0.5, -0.1}, {0.3, -0.2, 0.1}};
  def.selection_box.wall_side = Box{{-0.5, -0.3, -0.1}, {-0.2, 0.3, 0.1}};
  def.on_rightclick = [lever](NodePos pos, Node, Player&, ItemStack&) { lever.turn(pos, true); };
  register_node(gstone.engine, def);

  // The on form starts from the off definition, so what is not changed from here on, such as the
  // selection box, is the same in both.
  def.name = kOn;
  def.description.clear();
  def.mesh = "lever_off.obj";
  def.groups.set(kHidden.group, 1);
  def.drop = std::string(kOff);
  def.on_rightclick = [lever](NodePos pos, Node, Player&, ItemStack&) { lever.turn(pos, false); };
  // Set after the off form is registered, so that removing a lever that is off takes no power from
  // its support.
  def.after_destruct = std::bind_front(&Switch::removed_while_on, lever);
  register_node(gstone.engine, def);
}

NodeDef button_from(std::string_view id, const ButtonMaterial& material, double height) {
  NodeDef def =
      switch_from({id, material.description, {material.tile}, diggy(3000), 0, {kAttached}}, Drawtype::nodebox);
  // A height of 1/8 puts the top at -0.375, and the pressed 1/16 puts it at -0.4375. On a ceiling
  // the box grows down from 0.5 instead.
  const Box on_floor{{-0.2, -0.5, -0.1}, {0.2, -0.5 + height, 0.1}};
  def.node_box.fixed = {on_floor};
  def.selection_box.wall_bottom = on_floor;
  def.selection_box.wall_top = Box{{-0.2, 0.5 - height, -0.1}, {0.2, 0.5, 0.1}};
  def.selection_box.wall_side = Box{{-0.5, -0.1, -0.2}, {-0.5 + height, 0.1, 0.2}};
  return def;
}

void register_buttons(Gstone& gstone, const ButtonMaterial& material) {
  Engine& engine = gstone.engine;
  const std::string off = cat("gstone:button_off_", material.id), on = cat("gstone:button_on_", material.id);
  const Switch button(gstone, off, on);
  // The end of a press is an ordinary turn to off, so the support loses its power in the same way
  // as with a lever.
  const Pulse press(engine, on, [button](NodePos pos) { button.turn(pos, false); });

  NodeDef raised = button_from(off, material, 1.0 / 8);
  raised.on_rightclick = [button, press](NodePos pos, Node, Player&, ItemStack&) {
    button.turn(pos, true);
    press.end_after(kPressSeconds, pos);
  };
  register_node(engine, raised);

  NodeDef pressed = button_from(on, material, 1.0 / 16);
  pressed.sounds = {};
  pressed.after_destruct = std::bind_front(&Switch::removed_while_on, button);
  register_node(engine, pressed);

  engine.recipes.shaped(off, {{material.ingredient}});
}

}  // namespace

void register_switches(Gstone& gstone) {
  register_levers(gstone);
  for (const ButtonMaterial& material : kButtonMaterials) register_buttons(gstone, material);
}

}  // namespace hollowdeep::gstone
