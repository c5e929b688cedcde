/*
 * Moves items between slots that the player can reach. A move resolves both ends against the open
 * screen, then either pours items into an empty or like stack, or swaps two whole stacks. Both
 * ways ask the inventories' rules first, check that the slots still hold what they did, change
 * them, and then announce the result to the rules' actions. Taking from the craft preview crafts
 * instead.
 */
#include "engine/server/player_actions.h"

namespace hollowdeep {
namespace {

// One end of a move. The rules are a copy, since an action may replace the inventory that it belongs to.
struct End {
  // Belongs to the caller, so an End must not outlive the slot it was made from.
  const Slot& slot;
  Inventory& inventory;
  InventoryRules rules;

  ItemStack stack() const { return inventory.get(slot.list, slot.index); }
  void set(ItemStack stack) const { inventory.set(slot.list, slot.index, std::move(stack)); }
};

// How many items may go from one end to the other, and what becomes of them.
struct Permit {
  int count = 0;
  // Set when a rule answers kEndless: the source is not reduced, or the target does not grow.
  bool source_keeps = false, target_swallows = false;
};

class Mover {
 public:
  Mover(Engine& engine, Player& player) : engine_(engine), player_(player) {}

  int move(const End& from, const End& to, std::optional<int> count) const {
    const ItemStack source = from.stack(), target = to.stack();
    const int wanted = std::min(count.value_or(source.count), source.count);
    if (source.empty() || wanted <= 0) return 0;

    const int limit = engine_.items.stack_max(source.name);
    // With a limit of 99, a target of 95 and 10 wanted, 4 are offered; a full target makes the
    // offer 0 and nothing moves.
    if (target.empty() || (target.name == source.name && target.meta == source.meta && limit > 1))
      return pour(from, to, source.with_count(std::min(wanted, limit - target.count)));
    // Unlike stacks, or items that do not stack, can only change places, which part of a stack
    // cannot do.
    return wanted == source.count ? swap(from, to) : 0;
  }

 private:
  int pour(const End& from, const End& to, const ItemStack& offer) const {
    if (offer.empty()) return 0;
    const ItemStack source = from.stack(), target = to.stack();
    const Permit permit = ask(from, to, offer);
    // A permission test may itself change the slots; writing the old counts back would then lose
    // or double items.
    if (permit.count == 0 || from.stack() != source || to.stack() != target) return 0;

    if (!permit.source_keeps) from.set(source.with_count(source.count - permit.count));
    if (!permit.target_swallows) to.set((target.empty() ? source : target).with_count(target.count + permit.count));
    announce(from, to, source.with_count(permit.count));
    return permit.count;
  }

  int swap(const End& from, const End& to) const {
    const ItemStack source = from.stack(), target = to.stack();
    const Permit there = ask(from, to, source);
    if (there.count < source.count) return 0;
    const Permit back = ask(to, from, target);
    if (back.count < target.count || from.stack() != source || to.stack() != target) return 0;
    // An endless end keeps or swallows its items, which leaves no plain exchange of two stacks.
    if (there.source_keeps || there.target_swallows || back.source_keeps || back.target_swallows) return 0;

    from.set(target);
    to.set(source);
    announce(from, to, source);
    announce(to, from, target);
    return source.count;
  }

  // A test that throws refuses.
  template <class Test, class Request>
  int answer(const Test& test, const Request& request) const {
    if (!test) return request.stack.count;
    int allowed = 0;
    engine_.log.guard("inventory permission", [&] { allowed = test(request); });
    return allowed;
  }

  Permit ask(const End& from, const End& to, const ItemStack& stack) const {
    const auto capped = [&](int allowed) {
      // Clamped, as a test may answer anything: 20 for a stack of 5 gives 5.
      return allowed == InventoryRules::kEndless ? stack.count : std::clamp(allowed, 0, stack.count);
    };
    // Inside one inventory only allow_move is asked, and kEndless there just means the whole
    // stack.
    if (&from.inventory == &to.inventory) return {capped(answer(from.rules.allow_move, within(from, to, stack)))};
    const int take = answer(from.rules.allow_take, change(from, stack));
    if (take == 0) return {};
    const int put = answer(to.rules.allow_put, change(to, stack));
    // With an endless source and a stack of 10, a target that allows 4 gets 4, and the source
    // keeps its 10.
    return {std::min(capped(take), capped(put)), take == InventoryRules::kEndless, put == InventoryRules::kEndless};
  }

  void announce(const End& from, const End& to, const ItemStack& stack) const {
    const auto run = [&](const auto& action, const auto& request) {
      if (action) engine_.log.guard("inventory action", [&] { action(request); });
    };
    if (&from.inventory == &to.inventory) return run(from.rules.on_move, within(from, to, stack));
    run(from.rules.on_take, change(from, stack));
    run(to.rules.on_put, change(to, stack));
  }

  SlotChange change(const End& end, const ItemStack& stack) const {
    return {player_, end.inventory, end.slot.location.pos, end.slot.list, end.slot.index, stack};
  }

  SlotMove within(const End& from, const End& to, const ItemStack& stack) const {
    return {player_,         from.inventory, from.slot.location.pos, from.slot.list,
            from.slot.index, to.slot.list,   to.slot.index,          stack};
  }

  Engine& engine_;
  Player& player_;
};

bool is_own(const Slot& slot, std::string_view list) {
  return slot.location.kind == InventoryLocation::Kind::own && slot.list == list;
}

InventoryRules rules_at(Engine& engine, const InventoryLocation& location) {
  if (location.kind == InventoryLocation::Kind::node) return engine.map.def(location.pos).inventory;
  // reach has already found this inventory, so the entry exists.
  if (location.kind == InventoryLocation::Kind::detached) return engine.detached.entry(location.name)->rules;
  return {};
}

End reach(Engine& engine, Player& player, const FormContents& screen, const Slot& slot) {
  const std::string name = cat(slot.list, ":", slot.index);
  if (!is_own(slot, "main") && !screen.shows(slot.location, slot.list, slot.index))
    throw ActionError(cat("the open screen does not show the slot ", name, "; see `form`"));
  Inventory* inventory = find_inventory(engine, player, slot.location);
  // A missing inventory counts as size 0, and so gives the same error as a missing list.
  const int size = inventory ? inventory->size(slot.list) : 0;
  if (size == 0) throw ActionError(cat("there is no slot ", name, ": there is no list ", quote(slot.list), " there"));
  if (slot.index < 1 || slot.index > size)
    throw ActionError(cat("there is no slot ", name, ": ", slot.list, " has slots 1 to ", size));
  return {slot, *inventory, rules_at(engine, slot.location)};
}

}  // namespace

Inventory* find_inventory(Engine& engine, Player& player, const InventoryLocation& location) {
  if (location.kind == InventoryLocation::Kind::node) return &engine.map.inventory(location.pos);
  if (location.kind == InventoryLocation::Kind::detached) return engine.detached.find(location.name);
  return &player.inventory;
}

int PlayerActions::move(const Slot& from, const Slot& to, std::optional<int> count) {
  const FormContents contents = screen_contents();
  // Resolved before any early return, so a bad slot throws even when the move would come to
  // nothing.
  const End source = reach(engine_, player_, contents, from), target = reach(engine_, player_, contents, to);
  if (is_own(to, "craftpreview") || !may_interact()) return 0;
  // craft() places the output itself, in `main` or on the ground, so `to` and `count` play no
  // part.
  if (is_own(from, "craftpreview")) return craft().count;
  if (&source.inventory == &target.inventory && from.list == to.list && from.index == to.index) return 0;
  return Mover(engine_, player_).move(source, target, count);
}

}  // namespace hollowdeep
