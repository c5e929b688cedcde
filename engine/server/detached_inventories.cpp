/*
 * Stores inventories by name; creating a name again assigns into its existing entry, so a pointer
 * handed out earlier reaches the emptied inventory.
 */
#include "engine/server/detached_inventories.h"

namespace hollowdeep {

Inventory& DetachedInventories::create(std::string_view name, InventoryRules rules) {
  return entries_.insert_or_assign(std::string(name), Entry{Inventory(items_), std::move(rules)})
      .first->second.inventory;
}

Inventory* DetachedInventories::find(std::string_view name) {
  Entry* found = entry(name);
  return found ? &found->inventory : nullptr;
}

}  // namespace hollowdeep
