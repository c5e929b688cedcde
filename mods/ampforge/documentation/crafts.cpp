/*
 * Builds the text about crafting as one string, without touching the disk. It goes over the unit's
 * own items first and prints the engine recipes that make each of them, then prints the rows of
 * the machines' tables, which are a separate store. Both halves use the same "output is", "method
 * is", "recipe is" layout.
 */
#include "mods/ampforge/documentation/documentation.h"

namespace hollowdeep::ampforge {
namespace {

constexpr int kShapelessWidth = 3;

// `width` must be at least 1, as it is a divisor. Trailing empty inputs are dropped, then the
// count is rounded up to whole rows: 4 used inputs at width 3 give (4 + 2) / 3 * 3 = 6 cells, so
// two rows, the last two cells shown as a pair of quotes. No inputs give no text.
std::string grid_text(const std::vector<std::string>& inputs, int width) {
  int used = int(inputs.size());
  while (used > 0 && inputs[used - 1].empty()) --used;
  const int cells = (used + width - 1) / width * width;

  std::string text;
  for (int cell = 0; cell < cells; ++cell) {
    if (cell % width == 0) text += "   ";
    text += cell < used && !inputs[cell].empty() ? inputs[cell] : "\"\"";
    if (cell + 1 < cells) text += ", ";
    if ((cell + 1) % width == 0) text += '\n';
  }
  return text;
}

std::string recipe_text(const Recipe& recipe) {
  const bool cooking = recipe.type == Recipe::Type::cooking, shapeless = recipe.type == Recipe::Type::shapeless;
  const int width = cooking ? 1 : shapeless ? kShapelessWidth : recipe.width;
  return cat("method is ", cooking ? "cooking" : "normal", '\n', shapeless ? "shapeless is true\n" : "", "recipe is\n",
             grid_text(recipe.inputs, width));
}

std::string item_recipes_text(const Recipes& recipes, const ItemDef& item) {
  std::string text;
  for (const Recipe* recipe : recipes.making(item.name)) text += recipe_text(*recipe);
  // An item that nothing makes gets no entry, rather than a heading with no recipe under it.
  if (text.empty()) return "";
  return cat("output is ", item.name, "\nIn game description is ", item.description, '\n', text, "\n\n");
}

std::string row_text(const Items& items, std::string_view method, std::string_view input,
                     const RecipeTables::Row& row) {
  const std::string output_id = RecipeTables::product_of(row, input).item.name;
  // A row held as a string is printed as it was written, while the lookup below needs the bare
  // item name.
  const std::string* written = std::get_if<std::string>(&row);

  std::string text = cat("output is ", written ? *written : output_id, '\n');
  if (const ItemDef* output = items.find(output_id))
    text += cat("In game description is ", output->description.empty() ? "absent" : output->description, '\n');
  return cat(text, "method is ", method, "\nrecipe is ", input, "\n\n");
}

}  // namespace

std::string crafts_text(const Ampforge& a) {
  std::string text;
  for (const ItemDef* item : own_items(a.items)) text += item_recipes_text(a.engine.recipes, *item);
  for (const auto& [method, table] : a.recipes.tables())
    for (const auto& [input, row] : table.rows) text += row_text(a.items, method, input, row);
  return text;
}

}  // namespace hollowdeep::ampforge
