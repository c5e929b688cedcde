/*
 * Builds the index that the crafting guide shows. For each item it takes the first recipe and
 * expands the recipe's groups into concrete items. One expander serves the whole run, because it
 * remembers the members of each group; the bindings from group to item start afresh with each
 * recipe.
 */
#include "mods/recipedex/craft_index.h"

namespace hollowdeep::recipedex {
namespace {

class Expander {
 public:
  explicit Expander(const Items& items) : items_(items) {}

  std::vector<Variant> variants_of(const Recipe& recipe) {
    const bool cooking = recipe.type == Recipe::Type::cooking;
    bindings_.clear();
    // A recipe of width 0 is laid out three cells wide, and cooking in a single column.
    add_craft({cooking ? 1 : recipe.width == 0 ? 3 : recipe.width, cooking, recipe.inputs});
    return std::exchange(variants_, {});
  }

 private:
  // A binding is never undone, so two groups give the sum of their variants rather than the product.
  void add_craft(Variant variant) {
    // The variant is a copy, so each call fills its own cells. At the first unbound group it calls
    // itself once per member and leaves the rest to those calls, which find the group bound. Cells
    // with the same group thus get the same item. With groups of 3 and 2 members, the first member
    // gives 2 variants and the others 1 each, 4 in all.
    for (std::string& item : variant.items) {
      if (!item.starts_with(Items::kGroupPrefix)) {
        item = std::string(items_.resolve(item));
      } else if (const std::string* bound = find_in(bindings_, item)) {
        item = *bound;
      } else {
        for (const std::string& member : items_in_group(item)) {
          bindings_[item] = member;
          add_craft(variant);
        }
        return;
      }
    }
    variants_.push_back(std::move(variant));
  }

  // An item that lists a group belongs to it here, even at a rating of 0.
  const std::vector<std::string>& items_in_group(const std::string& pattern) {
    // The result is kept even when no item matches. Such a group yields no variants, and load_all
    // then leaves the item out.
    const auto [entry, is_new] = members_.try_emplace(pattern);
    if (!is_new) return entry->second;
    const auto groups = split(pattern.substr(Items::kGroupPrefix.size()), ',');
    for (const ItemDef* item : items_.all())
      if (std::ranges::all_of(groups, [&](const std::string& group) { return item->groups.has(group); }))
        entry->second.push_back(item->name);
    return entry->second;
  }

  const Items& items_;
  NameMap<std::vector<std::string>> members_;
  NameMap<std::string> bindings_;
  std::vector<Variant> variants_;
};

}  // namespace

CraftIndex load_all(const Engine& engine) {
  CraftIndex index;
  Expander expander(engine.items);
  for (const ItemDef* item : engine.items.all()) {
    if (item->name.empty() || item->groups["not_in_craft_guide"] > 0) continue;
    const auto recipes = engine.recipes.making(item->name);
    if (recipes.empty()) continue;
    if (auto variants = expander.variants_of(*recipes.front()); !variants.empty())
      index.crafts[item->name] = std::move(variants);
  }
  for (const auto& [name, variants] : index.crafts) index.itemlist.push_back(name);
  return index;
}

}  // namespace hollowdeep::recipedex
