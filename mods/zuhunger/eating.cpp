/*
 * Puts an eat action in place of the engine's, so that eating fills the food and saturation
 * tables. Each call of `item_eat` builds an EatAction, which turns away an eater who is full, asks
 * get_points for the value and passes it to feed. An item without points goes to the action that
 * the slot held before.
 */
#include "mods/zuhunger/eating.h"

#include "mods/default/crafting/item_rows.h"
#include "mods/zuhunger/zuhunger.h"

namespace hollowdeep::zuhunger {
namespace {

constexpr FoodRow kStrangeApple{"zuhunger:apple2", "Strange ApPlE", "items_food_apples_common.png"};

struct EatAction {
  Default& d;
  ItemAction without_a_row;
  ItemStack replacement;

  void operator()(ItemStack& stack, Player& eater, const Pointed& pointed) const {
    if (d.food_level.get(eater) >= d.max_drumsticks) {
      eater.quiet_outcome = cat("the food bar is full (", d.max_drumsticks, "), so nothing is eaten");
      return;
    }
    const std::optional<FoodValue> value = get_points(stack.name);
    if (!value) return without_a_row(stack, eater, pointed);

    stack.take();
    feed(d, eater, *value);
    if (stack.empty())
      stack = replacement;
    else if (!replacement.empty())
      d.engine.give_or_drop(eater, replacement);
  }
};

void make_table_foods_edible(Engine& engine) {
  // The 1 has no effect on the items below: they have points, so EatAction never reaches its
  // fallback for them.
  const ItemAction eat = engine.actions.item_eat(1, "");
  for (const ItemDef* item : engine.items.all())
    if (get_points(item->name)) engine.items.override_item(item->name, [&](ItemDef& def) { def.on_use = eat; });
}

}  // namespace

void feed(Default& d, PlayerName player, const FoodValue& value) {
  double& food = d.food_level.ensure(player, d.max_drumsticks);
  // Food goes up first because it caps the saturation. From food 4 and saturation 3, a steak (8,
  // 12.8) gives food 12 and saturation min(15.8, 12) = 12, if max_drumsticks is at least 12.
  food = std::min(food + value.food, d.max_drumsticks);

  if (double* saturation = d.food_saturation.find(player))
    *saturation =
        value.ignores_capacity ? *saturation + value.saturation : std::min(*saturation + value.saturation, food);
  else
    d.food_saturation[player] = value.food;

  if (value.poisonous) d.activity_states[player].poison1 = true;
}

void register_eating(Default& d) {
  Engine& engine = d.engine;
  // The capture copies the old action before the slot is overwritten. Looked up later, the slot
  // would hold this lambda, and the fallback would call itself.
  engine.actions.item_eat = [&d, engine_eat = engine.actions.item_eat](int points, std::string_view replacement) {
    return EatAction{d, engine_eat(points, ""), ItemStack(replacement)};
  };
  register_item(engine, food_from(engine, kStrangeApple));
  engine.after(0, [&engine] { make_table_foods_edible(engine); });
}

}  // namespace hollowdeep::zuhunger
