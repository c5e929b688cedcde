/*
 * Keeps an item's charge as a number in its stack's meta and shows it through the item's name and
 * wear bar. add_charge is the full path: it limits the new charge, then has set_charge store it
 * and set_wear draw it.
 */
#include "mods/default/functions/charge.h"

namespace hollowdeep::charge {
namespace {

const Record* record_of(const Items& items, std::string_view item) {
  const ItemDef* def = items.find(item);
  return def ? def->extras.find<Record>() : nullptr;
}

}  // namespace

int get_item_field(const Items& items, std::string_view item, Field field) {
  const Record* record = record_of(items, item);
  // A value in the item's record wins over the group of the same field.
  return record && record->*field.member ? *(record->*field.member) : items.group(item, field.group);
}

bool single_use(const Items& items, const ItemStack& stack) {
  return get_item_field(items, stack.name, kSingleUse) > 0;
}

int get_charge(const ItemStack& stack) { return to_int(parse_number(stack.meta).value_or(0)); }

void set_charge(const Items& items, ItemStack& stack, int charge) {
  stack.meta = format_number(charge);
  const Record* record = record_of(items, stack.name);
  if (!record) return;

  // Takes the name with the highest threshold not above the charge: with 0, 50 and 100, a charge
  // of 70 takes that of 50. Starting at -1 lets threshold 0 match.
  int best = -1;
  for (const auto& [threshold, id] : record->cnames) {
    if (threshold > charge || threshold <= best) continue;
    best = threshold;
    stack.name = id;
  }
}

void set_wear(ItemStack& stack, int charge, int capacity) {
  const int bar = capacity > 0 ? int(std::clamp(double(charge) / capacity, 0.0, 1.0) * kMaxWear) : 0;
  // An empty item shows no bar at all, like a freshly made one.
  stack.wear = bar == 0 ? 0 : kMaxWear + 1 - bar;
}

void add_charge(const Items& items, ItemStack& stack, int amount) {
  // Read before set_charge, which may rename the stack.
  const int capacity = std::max(0, get_item_field(items, stack.name, kMaxCharge));
  // The sum is made in 64 bits so that a large amount cannot overflow before the clamp.
  const int charge = int(std::clamp<std::int64_t>(std::int64_t{get_charge(stack)} + amount, 0, capacity));
  set_charge(items, stack, charge);
  set_wear(stack, charge, capacity);
}

}  // namespace hollowdeep::charge
