/*
 * Reports recipe items that are neither a registered name nor a group that some item belongs to.
 * Installing it notes how many recipes exist, wraps the alias action to overhear later aliases,
 * and puts the check off to the first step. The wrapper and the delayed call share one checker,
 * which keeps it alive for both.
 */
#include "mods/default/functions/recipe_checker.h"

#include "engine/server/engine.h"

namespace hollowdeep {
namespace {

// The bare id of an item string.
std::string strip_name(std::string_view item) {
  // Quotes, one leading colon and a count are dropped: ":default:stone 4" gives "default:stone".
  std::string text = replace_all(item, "\"", "");
  if (text.starts_with(':')) text.erase(0, 1);
  const std::vector<std::string> words = split(text, ' ');
  return words.empty() ? text : words.front();
}

class RecipeChecker {
 public:
  // The count so far is the index of the first recipe to check: with 120 present, the check starts
  // at 120.
  explicit RecipeChecker(Engine& engine) : engine_(engine), first_recipe_(engine.recipes.all().size()) {}

  void record_alias(std::string_view alias, std::string_view target) { aliases_[std::string(alias)] = target; }

  void run() const {
    const std::deque<Recipe>& recipes = engine_.recipes.all();
    for (std::size_t i = first_recipe_; i < recipes.size(); ++i)
      if (!recipes[i].output.empty()) check_recipe(recipes[i]);
  }

 private:
  void check_recipe(const Recipe& recipe) const {
    check_item(recipe.output, recipe);
    // A recipe without inputs is reported under the name "nil".
    if (recipe.inputs.empty()) report("nil", recipe);
    for (const std::string& input : recipe.inputs) check_item(input, recipe);
  }

  void check_item(std::string_view item, const Recipe& recipe) const {
    std::string name = strip_name(item);
    if (const std::string* target = find_in(aliases_, name)) name = *target;
    if (!is_registered(name) && !group_exists(name)) report(name, recipe);
  }

  // The registry would follow aliases all the way, so the name that it arrives at is compared.
  bool is_registered(std::string_view name) const {
    const ItemDef* def = engine_.items.find(name);
    return def && def->name == name;
  }

  bool group_exists(std::string_view name) const {
    // One item must be in all the listed groups: "group:wood,flammable" needs both ratings above 0
    // on the same item. A plain name gets here too and is tried as a group name.
    const std::vector<std::string> groups = split(replace_all(name, "group:", ""), ',');
    return std::ranges::any_of(engine_.items.all(), [&](const ItemDef* def) {
      return std::ranges::all_of(groups, [&](const std::string& group) { return def->groups[group] > 0; });
    });
  }

  void report(std::string_view name, const Recipe& recipe) const {
    engine_.log.print(cat("[RECIPE ERROR] ", name, " in recipe for ", strip_name(recipe.output)));
  }

  Engine& engine_;
  std::size_t first_recipe_;
  NameMap<std::string> aliases_;
};

}  // namespace

void install_recipe_checker(Engine& engine) {
  const auto checker = std::make_shared<RecipeChecker>(engine);
  // The old action is captured before the slot is overwritten; a call through the slot from inside
  // would recurse without end.
  engine.actions.register_alias = [checker, register_alias = engine.actions.register_alias](std::string_view alias,
                                                                                            std::string_view target) {
    register_alias(alias, target);
    checker->record_alias(alias, target);
  };
  engine.after(0, [checker] { checker->run(); });
}

}  // namespace hollowdeep
