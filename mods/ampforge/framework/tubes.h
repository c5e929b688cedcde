#pragma once

#include "mods/ampforge/ampforge.h"

// What machines offer the item-tube package `tubeline`. Without the package nothing reads it.
namespace hollowdeep::ampforge {

// In `NodeDef::extras`.
struct Tube {
  // Returns what did not fit.
  std::function<ItemStack(NodePos pos, Node node, const ItemStack& stack, NodePos direction)> insert_object;
  std::function<bool(NodePos pos, Node node, const ItemStack& stack, NodePos direction)> can_insert;
  NameSet connect_sides{"left", "right", "back", "bottom", "top", "front"};
  std::function<bool(int param2)> connects = [](int) { return true; };
  std::string input_inventory;  // the list that tubes take from; "" for none
};

struct TubeLists {
  std::string intake;
  std::string products{};
};

// Tubes may feed the intake list with what its slot rule admits, what `wanted` passes if it is given, and what fits.
// They are told to reconnect when the node is placed or dug.
void connect_tubes(Ampforge& a, NodeDef& def, TubeLists lists, std::function<bool(const ItemStack&)> wanted = {});

}  // namespace hollowdeep::ampforge
