#pragma once

#include "engine/base/text.h"
#include "engine/content/inventory.h"

namespace hollowdeep {

// Inventories that belong to no player or node. They last until shutdown, at a fixed address, and are not saved.
class DetachedInventories {
 public:
  struct Entry {
    Inventory inventory;
    InventoryRules rules;
  };

  explicit DetachedInventories(const Items& items) : items_(items) {}

  // Creating a name again empties it and replaces its rules.
  Inventory& create(std::string_view name, InventoryRules rules = {});
  Inventory* find(std::string_view name);
  Entry* entry(std::string_view name) { return find_in(entries_, name); }

 private:
  const Items& items_;
  NameMap<Entry> entries_;
};

}  // namespace hollowdeep
