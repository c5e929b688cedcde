/*
 * Registers the workbench and its dungeon twin from one definition. The screen is written into the
 * node's meta when a bench is constructed, and its button presses go to sort_inv.
 */
#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/forms/pieces.h"
#include "mods/default/forms/sort_inv.h"

namespace hollowdeep {
namespace {

// clang-format off
constexpr NodeRow kWorkbench{
    "default:workbench", "Workbench", {"blocks_workbench_top.png", "blocks_workbench.png"},
    choppy(25000), 12, {{"flammable", 3}}};
// clang-format on

// The grid is the player's own, of which the inventory screen shows only a corner.
Form workbench_screen() {
  Frame frame(9, 8.2);
  frame.background_is_image = true;
  frame.background = {11.6, 9.9};
  frame.edge_length = 11.6;
  frame.side_length = 9.9;
  frame.bottom_edge_y = 8.415;
  return frame.form()
      .append(armour_lists())
      .append(sort_buttons())
      .list(kOwnInventory, "craft", {3, 0.5, 3, 3})
      .list(kOwnInventory, "craftpreview", {7, 1.5})
      .append(player_lists({0, 4.2}));
}

}  // namespace

void register_workbenches(Default& default_) {
  NodeDef def = node_from(kWorkbench, node_sound_wood_defaults());
  def.on_construct = [&map = default_.engine.map](NodePos pos) {
    map.meta(pos).set("formspec", workbench_screen().text());
  };
  // The dungeon bench shares this callback, so it too reports the id of the plain workbench.
  def.on_receive_fields = [&default_](NodePos pos, const Fields& fields, Player& sender) {
    sort_inv(default_, {sender, kWorkbench.id, fields, pos});
  };
  register_node(default_.engine, def);

  def.description = "Dungeon Workbench";
  default_.engine.items.register_node("default:dungeon_workbench", def);
}

}  // namespace hollowdeep
