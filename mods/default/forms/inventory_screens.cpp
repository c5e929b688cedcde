/*
 * Builds the normal and the creative inventory form from a Frame and shared pieces for sorting,
 * armour and the player's own lists. Both functions only read the shared state and return a new
 * Form, so a change of state shows once a form is built again. The small helpers keep the guide
 * and summon buttons alike in both.
 */
#include "mods/default/forms/inventory_screens.h"

#include "mods/default/forms/pieces.h"
#include "mods/default/player/language.h"

namespace hollowdeep {
namespace {

Form icon_button(Vec2 at, std::string_view icon, std::string_view field) {
  return Form().image_button({at.x, at.y}, cat("textures_item_bg.png^textures_icons_", icon, ".png"), field, "",
                             Form::ButtonLook{.border = false});
}

Form guide_button(Vec2 at) { return icon_button(at, "craft", "cookdex"); }

// Both tooltips come with the summon button.
Form summon_button(const Default& d, PlayerName player, Vec2 at) {
  return icon_button(at, "summon", "summon")
      .tooltip("summon", text_for(d, player, {.en = "Summon", .ru = "Саммон"}), "#333333", "#ffffff")
      .tooltip("cookdex", text_for(d, player, {.en = "Craft Guide", .ru = "Рецепты крафта"}), "#333333", "#ffffff");
}

}  // namespace

Form get_default_fs(const Default& d, PlayerName player) {
  Frame frame(9, 8.5, true);
  frame.side_length = 10.2;

  // The small grid is the upper right quarter of the full one.
  Form form = frame.form();
  // Slots of the craft list run from 0 to 8 in rows of three, so the upper right quarter is slots
  // 1, 2, 4 and 5. One 2 by 2 list from slot 1 would show 1 to 4 instead, hence two lists of one
  // row each, starting at 1 and 4.
  form.append(sort_buttons())
      .list(kOwnInventory, "craft", {5, 1, 2, 1}, 1)
      .list(kOwnInventory, "craft", {5, 2, 2, 1}, 4)
      .list(kOwnInventory, "craftpreview", {8, 1.5})
      .append(armour_lists())
      .append(player_lists({0, 4.5}))
      .append(guide_button({1, 0}));
  if (d.got_wikki.has(player)) form.append(summon_button(d, player, {2, 0}));
  return form;
}

// The item list shows 4 by 7 slots, 28 a page, from `start` on. `page` and `page_count` only fill
// the label, so the caller must keep them in step with `start`.
Form get_creative_fs(const Default& d, PlayerName player, int start, int page, int page_count) {
  Frame frame(13.5, 8);
  // These fixed numbers go with the width of 13.5 above; a change of width does not move them.
  frame.background.x = 14;
  frame.right_side_x = 13.55;
  frame.right_corners_x = 13.5;

  // The creative inventory reads `start` back from the text of its list element.
  return frame.form()
      .append(sort_buttons({11.1, 0}, {0.8, 0}))
      .append(armour_lists({4.5, 0}))
      .append(player_lists({4.5, 4}))
      .list(kOwnInventory, "craft", {7.4, 0.5, 3, 3})
      .list(kOwnInventory, "craftpreview", {11.5, 1.5})
      .list(detached_inventory("creative"), "main", {0, 0, 4, 7}, start)
      .label({1.5, 7.1}, cat(page, "/", page_count))
      .button({0, 7}, "creative_prev", "<<")
      .button({3, 7}, "creative_next", ">>")
      .label({5.5, 1.5}, "Trash:")
      .list(detached_inventory("creative_trash"), "main", {5.5, 2})
      .image_button({5.5, 0}, "packtabs_recipedex.png", "cookdex")
      .append(guide_button({5.5, 3}))
      .append(summon_button(d, player, {6.5, 3}));
}

}  // namespace hollowdeep
