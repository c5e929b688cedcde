/*
 * Reads a tool's record from its definition and charges wear to the wielded stack, which is
 * changed as a copy and then put back.
 */
#include "mods/default/functions/tool_wear.h"

namespace hollowdeep {

ToolRecord tool_record(const Items& items, std::string_view item) {
  const ItemDef* def = items.find(item);
  const ToolRecord* record = def ? def->extras.find<ToolRecord>() : nullptr;
  return record ? *record : ToolRecord{};
}

void wear_wielded(Engine& engine, Player& player, double share) {
  ItemStack stack = player.wielded();
  if (stack.empty()) return;

  // A tool of 100 uses gains a hundredth of the full wear at share 1.
  const double wear = stack.wear + double(kMaxWear) / tool_record(engine.items, stack.name).uses * share;
  if (wear >= kMaxWear) {
    stack = {};
    engine.effects.play({.name = "default_break_tool", .pos = player.pos(), .gain = 0.5, .max_hear_distance = 10});
  } else {
    // The fraction is cut off, so a charge below one unit leaves no trace.
    stack.wear = int(wear);
  }
  player.set_wielded(std::move(stack));
}

}  // namespace hollowdeep
