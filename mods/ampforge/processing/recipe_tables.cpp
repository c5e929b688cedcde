/*
 * Keeps a table of rows for each method, from input id to either an output string or a function
 * that works the product out. Registering under a new method creates its table. A lookup tries the
 * input's own row, then the method's fallback, and otherwise reports that there is no product.
 */
#include "mods/ampforge/processing/recipe_tables.h"

namespace hollowdeep::ampforge {

void RecipeTables::register_machine_recipe(std::string_view input, std::string_view output, std::string_view method) {
  add_row(input, std::string(output), method);
}

void RecipeTables::register_function_recipe(std::string_view input, Action action, std::string_view method) {
  add_row(input, std::move(action), method);
}

void RecipeTables::register_fallback(Action action, std::string_view method) {
  tables_[std::string(method)].fallback = std::move(action);
}

// Stacks never carry an alias, so a row under one would never be found.
void RecipeTables::add_row(std::string_view input, Row row, std::string_view method) {
  tables_[std::string(method)].rows[std::string(items_.resolve(input))] = std::move(row);
}

Product RecipeTables::get_craft_result(std::string_view method, const ItemStack& input) const {
  if (const Table* table = find_in(tables_, method)) {
    if (const Row* row = find_in(table->rows, input.name)) return product_of(*row, input);
    if (table->fallback) return table->fallback(input);
  }
  // The time is set even without a recipe, so a caller that divides by it or compares progress
  // with it never gets 0 from here.
  return {{}, kTableTime, input};
}

Product RecipeTables::product_of(const Row& row, const ItemStack& input) {
  if (const Action* action = std::get_if<Action>(&row)) return (*action)(input);
  Product product{std::get<std::string>(row), kTableTime, input};
  // The rest begins as the whole input stack and loses one item, so 5 in the slot leave 4.
  product.rest.take();
  return product;
}

}  // namespace hollowdeep::ampforge
