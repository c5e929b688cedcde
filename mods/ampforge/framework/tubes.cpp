/*
 * Fills in the Tube record through which item tubes feed a machine, and hooks placing and digging
 * so that tubes nearby are scanned again.
 */
#include "mods/ampforge/framework/tubes.h"

#include "mods/ampforge/framework/slots.h"

namespace hollowdeep::ampforge {

void connect_tubes(Ampforge& a, NodeDef& def, TubeLists lists, std::function<bool(const ItemStack&)> wanted) {
  Tube tube;
  // Adds without asking the slot rule or `wanted`; those are tested in can_insert alone.
  tube.insert_object = [&a, list = lists.intake](NodePos pos, Node, const ItemStack& stack, NodePos) {
    return a.map.inventory(pos).add(list, stack);
  };
  tube.can_insert = [&a, list = lists.intake, wanted](NodePos pos, Node, const ItemStack& stack, NodePos) {
    return admitted(a, pos, list, stack) > 0 && (!wanted || wanted(stack)) &&
           a.map.read_meta(pos).inventory().has_room(list, stack);
  };
  // Only `products` is moved from; both callbacks above hold their own copies of `intake`.
  tube.input_inventory = std::move(lists.products);
  def.extras.set(std::move(tube));

  // The scan function is looked up at each call, so it may be set after the machine is registered.
  const auto reconnect = [&a](NodePos pos, auto&&...) {
    if (a.tube_scanforobjects) a.tube_scanforobjects(pos);
  };
  def.after_place_node = reconnect;
  def.after_dig_node = reconnect;
}

}  // namespace hollowdeep::ampforge
