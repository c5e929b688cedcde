/*
 * Draws forms, inventories and stacks as indented text. readable_form() parses a form once with
 * read_form() and prints its parts in a fixed order: title, labels, pictures, item grids, buttons,
 * inputs and slots. A form holds only references to inventory lists, so slot contents are looked
 * up in the engine at the time of drawing. Stacks share one wording, readable_stack(), whether
 * they sit in a form or in a plain inventory.
 */
#include "host/screens.h"

#include <algorithm>

#include "host/arguments.h"
#include "host/item_grids.h"
#include "host/text_table.h"

namespace hollowdeep {
namespace {

using Input = FormContents::Input;

constexpr int kDefaultColumns = 8;

// Puts labels in reading order, top to bottom and then left to right, and joins those at the same
// height. The list is taken by value because it is sorted and its texts are trimmed.
std::string label_lines(std::vector<FormContents::Label> labels) {
  std::ranges::stable_sort(labels, {}, [](const auto& label) { return std::pair(label.at.y, label.at.x); });
  std::string text;
  std::optional<double> open_row;  // the height of the last line, while more labels may join it
  for (auto& label : labels) {
    if (trimmed(label.text).empty()) continue;
    // Dropped so that a single line with a newline at its end does not count as several lines.
    if (label.text.ends_with('\n')) label.text.pop_back();
    const bool one_line = !contains(label.text, "\n");
    // Removing the last newline lets this label follow on the same line, with its indent as the
    // gap: "Name" and "Ann" at one height give "  Name  Ann". An unset open_row equals no height,
    // so there is always a newline to remove.
    if (one_line && open_row == label.at.y) text.pop_back();
    text += cat("  ", replace_all(label.text, "\n", "\n  "), '\n');
    open_row = one_line ? std::optional(label.at.y) : std::nullopt;
  }
  return text;
}

std::string button_lines(const FormContents& form) {
  TextRows rows;
  for (const FormContents::Button& button : form.buttons) {
    // One without a name cannot be pressed, but its caption may have something to say, such as a skill's balance.
    if (button.name.empty() && !button.label.empty()) rows.push_back({"caption", quote(button.label)});
    // Buttons that are cells of a grid are left to item_grids().
    if (button.name.empty() || is_grid_cell(button)) continue;
    const std::string* tooltip = find_in(form.tooltips, button.name);
    std::vector<std::string> about;
    if (!button.label.empty()) about.push_back(quote(button.label));
    if (tooltip) about.push_back(cat('(', replace_all(*tooltip, "\n", " "), ')'));
    // The picture's name is a last resort, for a button with neither caption nor tooltip.
    if (about.empty() && !button.picture.empty()) about.push_back(button.picture);
    if (button.exits) about.push_back("closes the form");
    rows.push_back({cat("button ", button.name), join(about, " ")});
  }
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());  // a button may be drawn in layers
  return text_table(rows);
}

std::string input_lines(const Input& input) {
  // Indexed by the number of the kind, so the words must follow the order of Input::Kind.
  constexpr std::string_view kKinds[] = {"field", "text area", "dropdown", "list", "checkbox"};
  std::string text = cat("  ", kKinds[int(input.kind)], ' ', input.name);
  if (!input.label.empty()) text += cat(" (", input.label, ')');
  if (input.kind != Input::Kind::textlist) text += cat(" = ", quote(input.value));
  text += input.kind == Input::Kind::textlist ? cat(" (pick a row with ", input.name, "=CHG:N)\n") : "\n";

  TextRows rows;
  for (const std::string& entry : input.entries)
    rows.push_back({"", input.kind == Input::Kind::textlist ? cat(rows.size() + 1) : "-", entry});
  return text + text_table(rows);
}

std::string slot_lines(Engine& engine, Player& viewer, const FormContents::Slots& shown) {
  const Inventory* inventory = find_inventory(engine, viewer, shown.location);
  std::span<const ItemStack> slots = inventory ? inventory->slots(shown.list) : std::span<const ItemStack>();
  // The first slot counts from 1. Both cuts are capped, because a span may not be cut past its
  // end: a list of 32 shown from slot 30 in one row of 8 leaves 3 slots, titled up to 30 + 3 - 1 =
  // 32.
  slots = slots.subspan(std::min<std::size_t>(shown.first - 1, slots.size()));
  slots = slots.first(std::min<std::size_t>(shown.columns * shown.rows, slots.size()));
  if (slots.empty()) return {};

  std::string title = slot_name({shown.list, shown.first, shown.location});
  if (slots.size() > 1) title += cat(" to ", shown.first + slots.size() - 1);
  return readable_slots(cat("slots ", title), slots, shown.columns, shown.first);
}

}  // namespace

std::string readable_stack(const ItemStack& stack) {
  std::string text = stack.count == 1 ? stack.name : cat(stack.name, ' ', stack.count);
  // Shows what is left of a tool. Dividing by kMaxWear + 1 keeps the most worn one at 1% and not
  // 0%.
  if (stack.wear > 0) text += cat(" (", 100 - stack.wear * 100 / (kMaxWear + 1), "%)");
  return stack.meta.empty() ? text : text + " +meta";
}

std::string readable_slots(std::string_view title, std::span<const ItemStack> slots, int columns, int first) {
  // This also catches a span with no slots at all.
  if (std::ranges::all_of(slots, &ItemStack::empty)) return cat("  ", title, ": empty\n");
  if (slots.size() == 1) return cat("  ", title, ": ", readable_stack(slots[0]), '\n');

  TextRows rows;
  for (int i = 0; i < std::ssize(slots); ++i) {
    // The columns must not be 0. Callers see to that: an inventory list without a width gets
    // kDefaultColumns, and a form's grid with no columns has no slots and never gets here.
    if (i % columns == 0) rows.push_back({""});
    rows.back().push_back(cat('[', first + i, slots[i].empty() ? "" : cat(' ', readable_stack(slots[i])), ']'));
  }
  return cat("  ", title, ":\n", text_table(rows));
}

std::string readable_inventory(const Inventory& inventory) {
  std::string text;
  std::vector<std::string> empty_lists;
  for (const Inventory::List& list : inventory.lists()) {
    // Empty lists are gathered into one closing line with their sizes, such as "empty: craft (9)".
    if (inventory.is_empty(list.name))
      empty_lists.push_back(cat(list.name, " (", list.slots.size(), ')'));
    else
      text += readable_slots(list.name, list.slots, list.width > 0 ? list.width : kDefaultColumns);
  }
  return empty_lists.empty() ? text : cat(text, "  empty: ", join(empty_lists, ", "), '\n');
}

std::string readable_form(Engine& engine, Player& viewer, const OpenForm& form) {
  const FormContents contents = read_form(form.text, form.node);
  // The node is tested first, since a screen kept in a node has no name and would otherwise pass
  // for the inventory screen.
  std::string text = form.node ? cat("Screen of ", engine.map.name(*form.node), " at ", format_pos(*form.node))
                     : form.name.empty() ? "Inventory screen"
                                         : cat("Form ", quote(form.name));
  text += cat('\n', label_lines(contents.labels));
  if (!contents.item_images.empty()) text += cat("  pictures: ", join(contents.item_images, ", "), '\n');
  text += item_grids(contents) + button_lines(contents);
  for (const Input& input : contents.inputs) text += input_lines(input);
  for (const FormContents::Slots& slots : contents.slots) text += slot_lines(engine, viewer, slots);
  return text;
}

}  // namespace hollowdeep
