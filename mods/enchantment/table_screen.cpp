/*
 * Builds the table's screen as a form, with the tool slot and refresh button beside three offer
 * rows. Called without offers, it gives three blank rows.
 */
#include "mods/enchantment/table_screen.h"

#include "mods/default/forms/pieces.h"

namespace hollowdeep::enchantment {
namespace {

// The captions only carry text. The button that acts lies over them all.
Form ench_item(int row, const Offer& offer) {
  const double y = 1.11 * row - 1;
  const std::string field = offer_field(row);
  const Form::ButtonLook borderless{.border = false};
  // A missing cost wins: such a row is grey whatever affordable says.
  const std::string_view colour = !offer.cost ? "#aaaaaa" : offer.affordable ? "#999911" : "#333333";
  // Later pieces lie over earlier ones, so the acting button must stay last. Captions send names
  // such as "ench1l1", which the table does not look for.
  return Form()
      .box({3, y, 5.8, 1}, colour)
      .image_button({3, y, 5.2, 0.6}, "", field + "l1", offer.spell.first_line, borderless)
      .image_button({3, y + 0.5, 5.2, 0.6}, "", field + "l2", offer.spell.second_line, borderless)
      .image_button({7.8, y}, "", field + "l3", offer.cost ? cat(*offer.cost) : "", borderless)
      .image_button({3, y, 6, 1.2}, offer.affordable ? "textures_bg.png" : "textures_bg2.png", field);
}

}  // namespace

Form table_screen(const Offers& offers) {
  Form form = Frame(9, 8.2).form();
  form.append(armour_lists())
      .list(kThisNode, kTableList, {1, 1})
      .image_button({1, 2}, "textures_reload.png", "refresh", "",
                    Form::ButtonLook{.pressed_image = "textures_reload2.png"});
  for (int row = 1; row <= kOfferCount; ++row) form.append(ench_item(row, offers[row - 1]));
  return form.append(sort_buttons()).append(player_lists({0, 4.2}));
}

}  // namespace hollowdeep::enchantment
