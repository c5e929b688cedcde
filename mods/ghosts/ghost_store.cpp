#include "mods/ghosts/ghost_store.h"

#include "mods/default/forms/summon.h"
#include "mods/default/player/inventory_names.h"

namespace hollowdeep::ghosts {
namespace {

constexpr int kStoreScale = 5;
constexpr double kFeetToHands = 0.5;  // where the engine drops what a full pack cannot take

std::string store_name(PlayerName player) { return ghost_store_name(player); }

Inventory* find_store(Default& d, PlayerName player) { return d.engine.detached.find(store_name(player)); }

// The craft preview is only a picture of the grid, and the summon copy of what lies in Wikki's slots; storing either
// would make real items of it.
std::vector<std::string> carried_lists(const Player& player) {
  std::vector<std::string> names;
  for (const Inventory::List& list : player.inventory.lists())
    if (list.name != "craftpreview" && list.name != kSummonCopyList) names.push_back(list.name);
  return names;
}

void make_room(Inventory& store, std::string_view list, int slots) {
  store.set_size(list, std::max(store.size(list), slots));
}

void make_room_for(Inventory& store, const Player& player) {
  for (const std::string& list : carried_lists(player))
    make_room(store, list, player.inventory.size(list) * kStoreScale);
}

// Less than one item still comes back as one, though a tool is the worse for it.
ItemStack share_of(const Items& items, ItemStack stack, int percent) {
  if (stack.empty()) return {};
  const double share = stack.count * (percent / 100.0);
  if (share >= 1) return stack.with_count(to_int(std::ceil(share)));

  stack.count = 1;
  const ItemDef* def = items.find(stack.name);
  if (def && def->type == ItemType::tool) stack.add_wear(to_int(stack.wear * share));
  return stack;
}

}  // namespace

// The store is filled and emptied by the game alone; no screen shows it, and a screen that names it reaches nothing.
InventoryRules sealed() {
  return {.allow_put = [](const SlotChange&) { return 0; },
          .allow_take = [](const SlotChange&) { return 0; },
          .allow_move = [](const SlotMove&) { return 0; }};
}

void create_ghost_store(Default& d, const Player& player) {
  make_room_for(d.engine.detached.create(store_name(player), sealed()), player);
  load_ginv(d, player);
}

void save_ginv(Default& d, PlayerName player) {
  const Inventory* store = find_store(d, player);
  if (!store) return;
  for (const Inventory::List& list : store->lists()) {
    std::vector<std::string>& texts = d.ginvs[player][list.name];
    texts.clear();
    for (const ItemStack& stack : list.slots) texts.push_back(stack.to_string());
  }
  d.savedata_changed = false;
}

void load_ginv(Default& d, PlayerName player) {
  Inventory* store = find_store(d, player);
  const auto* mirror = d.ginvs.find(player);
  if (!store || !mirror) return;
  for (const auto& [list, texts] : *mirror) {
    make_room(*store, list, int(texts.size()));
    store->restore_slots(list, {texts.begin(), texts.end()});
  }
  d.savedata_changed = true;
}

void store_belongings(Default& d, Player& player) {
  Inventory* store = find_store(d, player);
  if (!store) return;
  make_room_for(*store, player);
  for (const std::string& list : carried_lists(player)) {
    const std::span<const ItemStack> carried = player.inventory.slots(list);
    store->put_back(list, {carried.begin(), carried.end()}, true);
    player.inventory.clear(list);
  }
  save_ginv(d, player);
}

void return_belongings(Default& d, Player& player, int percent) {
  Inventory* store = find_store(d, player);
  if (!store) return;
  for (const std::string& list : carried_lists(player)) {
    std::vector<ItemStack> shares;
    for (const ItemStack& stack : store->slots(list)) shares.push_back(share_of(d.engine.items, stack, percent));
    for (const ItemStack& rest : player.inventory.put_back(list, std::move(shares)))
      d.engine.actions.spawn_item(raised(player.pos(), kFeetToHands), rest);
    store->clear(list);
  }
  save_ginv(d, player);
}

}  // namespace hollowdeep::ghosts
