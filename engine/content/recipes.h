#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/item_stack.h"

namespace hollowdeep {

class Items;

// What an ingredient leaves behind when it is used: a full bucket leaves an empty one.
struct Replacement {
  std::string used, left;
};

struct Recipe {
  enum class Type { shaped, shapeless, cooking, fuel };

  Type type = Type::shaped;
  std::string output;               // an item string; "" for fuel
  std::vector<std::string> inputs;  // ids and "group:" patterns; row by row when shaped, with "" for an empty cell
  int width = 0;                    // 0 unless shaped
  double seconds = 0;               // to cook, or of burning
  std::vector<Replacement> replacements;
};

struct CraftResult {
  const Recipe* recipe = nullptr;  // null when nothing matched
  ItemStack output;
  double seconds = 0;
  std::vector<ItemStack> remaining;  // the input after one use, with replacements in the cells that ran out
  std::vector<ItemStack> displaced;  // replacements whose cell is still occupied

  explicit operator bool() const { return recipe != nullptr; }
};

// Aliases and groups are resolved when a recipe is matched, so recipes may name items that are registered later.
class Recipes {
 public:
  using Rows = std::vector<std::vector<std::string_view>>;
  static constexpr double kDefaultCookTime = 3;

  explicit Recipes(const Items& items);
  ~Recipes();

  void add(Recipe recipe);
  // Short rows are padded with empty cells.
  void shaped(std::string_view output, std::initializer_list<std::initializer_list<std::string_view>> rows,
              std::vector<Replacement> replacements = {});
  void shaped(std::string_view output, const Rows& rows, std::vector<Replacement> replacements = {});
  void shapeless(std::string_view output, const std::vector<std::string_view>& inputs,
                 std::vector<Replacement> replacements = {});
  void cooking(std::string_view output, std::string_view input, double seconds = kDefaultCookTime,
               std::vector<Replacement> replacements = {});
  void fuel(std::string_view input, double seconds, std::vector<Replacement> replacements = {});

  CraftResult craft(std::span<const ItemStack> grid, int width) const;
  CraftResult cook(const ItemStack& input) const;
  CraftResult burn(const ItemStack& input) const;

  const std::deque<Recipe>& all() const;                           // in registration order
  std::vector<const Recipe*> making(std::string_view item) const;  // likewise

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hollowdeep
