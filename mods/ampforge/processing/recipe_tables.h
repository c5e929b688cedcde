#pragma once

#include <variant>

#include "engine/content/items.h"

namespace hollowdeep::ampforge {

// What one operation of a machine does with its input.
struct Product {
  ItemStack item;   // empty when there is no recipe; "air" uses the input up and makes nothing
  double time = 0;  // in units of progress
  ItemStack rest;   // what the input slot holds afterwards
};

// The machines' recipes, in one table for each method ("grinding").
class RecipeTables {
 public:
  static constexpr double kTableTime = 20;

  using Action = std::function<Product(const ItemStack& input)>;
  using Row = std::variant<std::string, Action>;  // an item string is made from one input item in kTableTime

  struct Table {
    NameMap<Row> rows;  // by input id
    Action fallback;    // answers for every other input, if it is set
  };

  explicit RecipeTables(const Items& items) : items_(items) {}

  // A later row for the same input replaces the earlier one.
  void register_machine_recipe(std::string_view input, std::string_view output, std::string_view method);
  void register_function_recipe(std::string_view input, Action action, std::string_view method);
  void register_fallback(Action action, std::string_view method);

  // An input without a recipe stays as it is.
  Product get_craft_result(std::string_view method, const ItemStack& input) const;
  static Product product_of(const Row& row, const ItemStack& input);

  const NameMap<Table>& tables() const { return tables_; }

 private:
  void add_row(std::string_view input, Row row, std::string_view method);

  const Items& items_;
  NameMap<Table> tables_;
};

}  // namespace hollowdeep::ampforge
