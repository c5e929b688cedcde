#pragma once

#include "mods/default/default.h"

namespace hollowdeep::creative {

// In creative mode the inventory screen offers an endless supply of every item, and a trash slot.
class Creative {
 public:
  Creative(Engine& engine, Default& default_);

  void set_creative_formspec(Player& player, int start) const;

 private:
  void build_supply();
  void turn_page(Player& player, const Fields& fields) const;
  bool enabled() const { return default_.engine.settings.is_on("creative_mode"); }

  Default& default_;
  int creative_inventory_size = 0;
};

}  // namespace hollowdeep::creative
