/*
 * Draws the guide for one reader: history buttons, the recipe of the current item and a page of
 * the item list. Nothing is stored here. Each button carries its meaning in its field name, such
 * as recipedex_page:2, which comes back when it is pressed and is read by Recipedex::press.
 */
#include "mods/recipedex/guide_screen.h"

#include "mods/default/forms/pieces.h"

namespace hollowdeep::recipedex {
namespace {

constexpr int kColumns = 9, kPageSize = 36;

void add_cell(Form& form, Rect at, std::string_view item, bool leads_on = true) {
  // The product of the shown recipe gets an empty field name, so that pressing it leads nowhere.
  form.image(at, "textures_item_bg.png").item_image_button(at, item, leads_on ? cat("recipedex:", item) : "");
}

void add_history_button(Form& form, Rect at, std::string_view field, bool active) {
  if (active)
    form.image_button(at, cat(field, ".png"), field, "", Form::ButtonLook{.pressed_image = cat(field, "_press.png")});
  else
    form.image(at, cat(field, "_inactive.png"));
}

// Needs at least one variant and an alt of 1 or more. An alt kept from another item may be too
// high: 5 with 3 variants shows the third, and the button then leads to 2.
void add_recipe(Form& form, std::string_view item, const std::vector<Variant>& variants, int alt) {
  const int count = int(variants.size()), shown = std::min(alt, count);
  if (shown > 1) form.button({7, 0}, cat("recipedex_alt:", shown - 1), "^");
  if (shown < count) form.button({7, 2}, cat("recipedex_alt:", shown + 1), "v");

  const Variant& variant = variants[shown - 1];
  // Cells run row by row: with width 3, cell 4 lands in column 3 + 1 = 4 and row 1.
  for (int i = 0; i < int(variant.items.size()); ++i)
    if (!variant.items[i].empty())
      add_cell(form, {3.0 + i % variant.width, double(i / variant.width)}, variant.items[i]);
  form.image({6, 2}, variant.cooking ? "recipedex_method_cooking.png" : "recipedex_method_normal.png");
  form.image({6, 1}, "recipedex_craft_arrow.png");
  add_cell(form, {7, 1}, item, false);
}

void add_item_list(Form& form, const std::vector<std::string>& items, int page) {
  // A page past the end draws no items, but still offers the way back.
  const std::size_t first = std::size_t(page) * kPageSize;
  for (int k = 0; k < kPageSize && first + k < items.size(); ++k)
    add_cell(form, {double(k % kColumns), 3.5 + k / kColumns}, items[first + k]);

  if (page > 0) form.button({0, 7.5}, cat("recipedex_page:", page - 1), "<<");
  if (first + kPageSize < items.size()) form.button({1, 7.5}, cat("recipedex_page:", page + 1), ">>");
  // Rounded up, so 80 items make (80 + 35) / 36 = 3 pages. An empty list still counts as one.
  const std::size_t pages = std::max<std::size_t>((items.size() + kPageSize - 1) / kPageSize, 1);
  form.label({2, 7.85}, cat("Page ", page + 1.0, "/", pages));
}

}  // namespace

Form guide_screen(const CraftIndex& index, const Reader& reader) {
  Form form = Frame(9, 8.5, true).form();
  add_history_button(form, {0, 1}, "recipedex_previous", reader.index > 1);
  add_history_button(form, {1, 1}, "recipedex_next", reader.index < reader.history.size());
  // Before the first choice the current item is empty. The index has no entry of that name, so no
  // recipe is drawn.
  if (const auto* variants = find_in(index.crafts, reader.current_item()))
    add_recipe(form, reader.current_item(), *variants, reader.alt);
  add_item_list(form, index.itemlist, reader.page);
  return form;
}

}  // namespace hollowdeep::recipedex
