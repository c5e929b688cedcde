#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/vec.h"
#include "engine/content/item_stack.h"

namespace hollowdeep {

class Items;
class Player;

// Named lists of slots. Slots count from 1. A missing list, or a slot past the end, reads as empty and takes no writes.
// Stacks have their aliases resolved on the way in.
class Inventory {
 public:
  struct List {
    std::string name;
    int width = 0;
    std::vector<ItemStack> slots;

    bool operator==(const List&) const = default;
  };

  explicit Inventory(const Items& items) : items_(&items) {}

  const std::vector<List>& lists() const { return lists_; }  // in the order they were made
  bool has_list(std::string_view list) const;
  int size(std::string_view list) const;
  void set_size(std::string_view list, int size);  // makes the list; shrinking loses the slots cut off
  int width(std::string_view list) const;
  void set_width(std::string_view list, int width);  // makes the list
  void erase_list(std::string_view list);

  ItemStack get(std::string_view list, int slot) const;
  void set(std::string_view list, int slot, ItemStack stack);
  // A view that lasts until a list is resized or erased.
  std::span<const ItemStack> slots(std::string_view list) const;
  // Keeps the list's size, emptying the slots past `stacks`; a missing list is made to fit.
  void set_slots(std::string_view list, std::vector<ItemStack> stacks);
  // The same for stacks read back from a file, which keep to their item's stack limit there. One of an unknown item
  // keeps its count, as its unit may come back.
  void restore_slots(std::string_view list, std::vector<ItemStack> stacks);
  void clear(std::string_view list);

  bool is_empty(std::string_view list) const;
  // Tops up like stacks in slot order, then fills empty slots. Returns what did not fit.
  ItemStack add(std::string_view list, ItemStack stack);
  // Never over a stack: the i-th of `stacks` goes whole into slot i when that is empty, and the others go as add()
  // puts them. Returns what did not fit; with `grow` the list is lengthened to take it instead.
  std::vector<ItemStack> put_back(std::string_view list, std::vector<ItemStack> stacks, bool grow = false);
  bool has_room(std::string_view list, const ItemStack& stack) const;  // for all of it
  // These three go by id alone, whatever the wear or metadata. Removal starts at the last slot.
  int count(std::string_view list, std::string_view item) const;
  bool contains(std::string_view list, const ItemStack& stack) const;
  ItemStack remove(std::string_view list, const ItemStack& stack);

 private:
  List& make_list(std::string_view list);
  std::span<ItemStack> writable_slots(std::string_view list);
  ItemStack resolved(ItemStack stack) const;

  const Items* items_;
  std::vector<List> lists_;
};

// A player puts `stack` into, or takes it from, a slot of a node's or a detached inventory.
struct SlotChange {
  Player& player;
  Inventory& inventory;
  NodePos pos;  // of the node; unused for a detached inventory
  std::string list;
  int slot;
  ItemStack stack;
};

// A player moves `stack` between two slots of one such inventory.
struct SlotMove {
  Player& player;
  Inventory& inventory;
  NodePos pos;
  std::string from_list;
  int from_slot;
  std::string to_list;
  int to_slot;
  ItemStack stack;
};

// What players may do with an inventory. The `allow_` tests answer how many items may go (all, when unset); the `on_`
// actions hear of what went. Only players' moves come this way.
struct InventoryRules {
  // From allow_take: all may go and the slot keeps them too. From allow_put: all may go and they vanish.
  static constexpr int kEndless = -1;

  std::function<int(const SlotChange&)> allow_put, allow_take;
  std::function<int(const SlotMove&)> allow_move;
  std::function<void(const SlotChange&)> on_put, on_take;
  std::function<void(const SlotMove&)> on_move;
  // Only some players may take from these lists, and the node is dug only once they are empty. A blast would hand
  // what they hold to whoever comes by, so it leaves such a node standing while any of them holds an item.
  bool guarded = false;
};

}  // namespace hollowdeep
