#pragma once

#include "mods/ampforge/ampforge.h"

// What players may put into a machine's lists. They may take anything out.
namespace hollowdeep::ampforge {

bool is_fuel_no_lava(const Engine& engine, const ItemStack& stack);

// The rule of a list that takes whole stacks of whatever passes the test.
SlotRule whole_stack_if(std::function<bool(const ItemStack&)> test);

// Enters the rules of `charge`, `discharge`, `fuel`, `src` and `dst` in Ampforge::metadata_check.
void register_slot_rules(Ampforge& a);

// How many of the stack the list of the machine at `pos` admits, room aside.
int admitted(const Ampforge& a, NodePos pos, std::string_view list, const ItemStack& stack);

// A move within a machine must pass the rules of both lists, so products leave `dst` only by being taken.
InventoryRules machine_inventory_rules(const Ampforge& a);

}  // namespace hollowdeep::ampforge
