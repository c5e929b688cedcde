#pragma once

#include "mods/default/default.h"

namespace hollowdeep::item_pickup {

// Living players draw dropped items and spent projectiles toward them, and take what comes within reach.
class ItemPickup {
 public:
  ItemPickup(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::item_pickup
