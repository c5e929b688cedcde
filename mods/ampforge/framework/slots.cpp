/*
 * Decides how many items of a stack a machine's list admits. The rules are stored by list name in
 * one table, which players' puts, moves inside a machine and the tubes all consult through
 * admitted(). register_slot_rules has to run first, because a list without an entry admits
 * nothing.
 */
#include "mods/ampforge/framework/slots.h"

#include "mods/ampforge/framework/fields.h"
#include "mods/default/functions/charge.h"

namespace hollowdeep::ampforge {

// Any item with "lava" in its name is refused, whatever its burn time.
bool is_fuel_no_lava(const Engine& engine, const ItemStack& stack) {
  return !contains(stack.name, "lava") && engine.recipes.burn(stack).seconds != 0;
}

SlotRule whole_stack_if(std::function<bool(const ItemStack&)> test) {
  return [test = std::move(test)](const ItemStack& stack, int) { return test(stack) ? stack.count : 0; };
}

void register_slot_rules(Ampforge& a) {
  // The item's tier must lie from 1 to the machine's: with a max_tier of 1, which generator_from
  // sets, tier 1 passes whole and tier 2 gives 0.
  a.metadata_check["charge"] = a.metadata_check["discharge"] = [&a](const ItemStack& stack, int max_tier) {
    const int tier = charge::get_item_field(a.items, stack.name, charge::kChargeTier);
    return tier > 0 && tier <= max_tier ? stack.count : 0;
  };
  a.metadata_check["fuel"] = whole_stack_if([&a](const ItemStack& stack) { return is_fuel_no_lava(a.engine, stack); });
  a.metadata_check["src"] = [](const ItemStack& stack, int) { return stack.count; };
  a.metadata_check["dst"] = [](const ItemStack&, int) { return 0; };
}

int admitted(const Ampforge& a, NodePos pos, std::string_view list, const ItemStack& stack) {
  const SlotRule* rule = find_in(a.metadata_check, list);
  // A node without Electrics counts as max_tier 0, which no charge item can meet.
  const Electrics* electrics = electrics_of(a.map.def(pos));
  return rule ? (*rule)(stack, electrics ? electrics->max_tier : 0) : 0;
}

InventoryRules machine_inventory_rules(const Ampforge& a) {
  InventoryRules rules;
  rules.allow_put = [&a](const SlotChange& put) { return admitted(a, put.pos, put.list, put.stack); };
  rules.allow_move = [&a](const SlotMove& move) {
    // The stricter list wins: moving 10 items from `dst` to `src` gives min(0, 10), so nothing
    // moves.
    return std::min(admitted(a, move.pos, move.from_list, move.stack), admitted(a, move.pos, move.to_list, move.stack));
  };
  return rules;
}

}  // namespace hollowdeep::ampforge
