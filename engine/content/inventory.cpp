/*
 * Finds lists by name with a linear scan and works on their slots through spans, which come back
 * empty for a missing list, so that loops over it do nothing. Stacks pass through resolved()
 * before they are stored, so searches can compare plain ids. put_back() hands add() the stacks
 * that can't go straight into their own slots.
 */
#include "engine/content/inventory.h"

#include <algorithm>

#include "engine/content/items.h"

namespace hollowdeep {
namespace {

template <class Lists>
auto* find_list(Lists& lists, std::string_view name) {
  const auto found = std::ranges::find(lists, name, &Inventory::List::name);
  return found == lists.end() ? nullptr : &*found;
}

bool can_merge(const ItemStack& slot, const ItemStack& stack) {
  return slot.name == stack.name && slot.meta == stack.meta;
}

}  // namespace

Inventory::List& Inventory::make_list(std::string_view list) {
  if (List* found = find_list(lists_, list)) return *found;
  return lists_.emplace_back(List{.name = std::string(list)});
}

std::span<ItemStack> Inventory::writable_slots(std::string_view list) {
  List* found = find_list(lists_, list);
  return found ? found->slots : std::span<ItemStack>();
}

// Builds a new stack only when the id changes. A chain of aliases that loops resolves to the empty
// name, which the constructor turns into the empty stack.
ItemStack Inventory::resolved(ItemStack stack) const {
  if (stack.empty()) return {};
  const std::string_view name = items_->resolve(stack.name);
  if (name == stack.name) return stack;
  return {name, stack.count, stack.wear, stack.meta};
}

bool Inventory::has_list(std::string_view list) const { return find_list(lists_, list); }

int Inventory::size(std::string_view list) const { return int(slots(list).size()); }

void Inventory::set_size(std::string_view list, int size) { make_list(list).slots.resize(std::max(size, 0)); }

int Inventory::width(std::string_view list) const {
  const List* found = find_list(lists_, list);
  return found ? found->width : 0;
}

void Inventory::set_width(std::string_view list, int width) { make_list(list).width = std::max(width, 0); }

void Inventory::erase_list(std::string_view list) {
  const auto found = std::ranges::find(lists_, list, &List::name);
  if (found != lists_.end()) lists_.erase(found);
}

ItemStack Inventory::get(std::string_view list, int slot) const {
  const std::span<const ItemStack> stacks = slots(list);
  return slot >= 1 && slot <= std::ssize(stacks) ? stacks[slot - 1] : ItemStack();
}

void Inventory::set(std::string_view list, int slot, ItemStack stack) {
  const std::span<ItemStack> stacks = writable_slots(list);
  if (slot >= 1 && slot <= std::ssize(stacks)) stacks[slot - 1] = resolved(std::move(stack));
}

std::span<const ItemStack> Inventory::slots(std::string_view list) const {
  const List* found = find_list(lists_, list);
  return found ? found->slots : std::span<const ItemStack>();
}

void Inventory::set_slots(std::string_view list, std::vector<ItemStack> stacks) {
  if (!has_list(list)) set_size(list, int(stacks.size()));
  const std::span<ItemStack> targets = writable_slots(list);
  // Pads with empty stacks or cuts off the surplus, so that the loop can index both alike.
  stacks.resize(targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = resolved(std::move(stacks[i]));
}

void Inventory::restore_slots(std::string_view list, std::vector<ItemStack> stacks) {
  for (ItemStack& stack : stacks)
    if (!stack.empty() && items_->find(stack.name)) stack.count = std::min(stack.count, items_->stack_max(stack.name));
  set_slots(list, std::move(stacks));
}

void Inventory::clear(std::string_view list) { std::ranges::fill(writable_slots(list), ItemStack()); }

bool Inventory::is_empty(std::string_view list) const { return std::ranges::all_of(slots(list), &ItemStack::empty); }

ItemStack Inventory::add(std::string_view list, ItemStack stack) {
  stack = resolved(std::move(stack));
  const int limit = items_->stack_max(stack.name);
  const std::span<ItemStack> stacks = writable_slots(list);
  // take() gives nothing for a negative number, so a slot already over the limit stays as it is.
  // With a limit of 99, a slot of 95 takes 4 from a like stack of 10, and the 6 left go to the
  // first empty slot.
  for (ItemStack& slot : stacks)
    if (!stack.empty() && can_merge(slot, stack)) slot.count += stack.take(limit - slot.count).count;
  for (ItemStack& slot : stacks)
    if (!stack.empty() && slot.empty()) slot = stack.take(limit);
  return stack;
}

std::vector<ItemStack> Inventory::put_back(std::string_view list, std::vector<ItemStack> stacks, bool grow) {
  const std::span<ItemStack> own = writable_slots(list);
  std::vector<ItemStack> others;
  // Stacks that fit their own slot go in before the others are added. In a single pass, a stack
  // whose slot 1 is taken could land in slot 2 and displace the one meant for it.
  for (std::size_t i = 0; i < stacks.size(); ++i) {
    if (stacks[i].empty()) continue;
    if (i < own.size() && own[i].empty())
      own[i] = resolved(std::move(stacks[i]));
    else
      others.push_back(std::move(stacks[i]));
  }

  std::vector<ItemStack> left;
  for (ItemStack& stack : others) {
    ItemStack rest = add(list, std::move(stack));
    if (!grow) {
      if (!rest.empty()) left.push_back(std::move(rest));
      continue;
    }
    // At least 1, so that each pass of the loop takes something and the loop ends.
    const int limit = std::max(items_->stack_max(rest.name), 1);
    while (!rest.empty()) make_list(list).slots.push_back(rest.take(limit));
  }
  return left;
}

// Adds up the room that add() would use, without changing anything. For 120 items at a limit of
// 99, an empty slot and a like one of 80 offer 99 + 19, which leaves 2 over, so the answer is no.
bool Inventory::has_room(std::string_view list, const ItemStack& stack) const {
  const ItemStack wanted = resolved(stack);
  const int limit = items_->stack_max(wanted.name);
  int left = wanted.count;
  for (const ItemStack& slot : slots(list)) {
    if (left <= 0) break;
    if (slot.empty() || can_merge(slot, wanted)) left -= std::max(0, limit - slot.count);
  }
  return left <= 0;
}

int Inventory::count(std::string_view list, std::string_view item) const {
  const std::string_view name = items_->resolve(item);
  int total = 0;
  for (const ItemStack& slot : slots(list))
    if (slot.name == name) total += slot.count;
  return total;
}

bool Inventory::contains(std::string_view list, const ItemStack& stack) const {
  return stack.empty() || count(list, stack.name) >= stack.count;
}

ItemStack Inventory::remove(std::string_view list, const ItemStack& stack) {
  const ItemStack wanted = resolved(stack);
  ItemStack removed;
  const std::span<ItemStack> slots = writable_slots(list);
  for (auto slot = slots.rbegin(); slot != slots.rend() && removed.count < wanted.count; ++slot) {
    if (slot->name != wanted.name) continue;
    // The first stack taken, from the last matching slot, gives the result its wear and metadata;
    // later ones add only their count. Asked for 10, with 8 in slot 1 and 6 in slot 5, it takes 6
    // from slot 5 and 4 from slot 1.
    if (removed.empty())
      removed = slot->take(wanted.count);
    else
      removed.count += slot->take(wanted.count - removed.count).count;
  }
  return removed;
}

}  // namespace hollowdeep
