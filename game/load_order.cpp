#include "game/game.h"
#include "mods/ampforge/ampforge.h"
#include "mods/builtin_item/builtin_item.h"
#include "mods/compatibility/compatibility.h"
#include "mods/default/default.h"
#include "mods/fire/fire.h"
#include "mods/item_pickup/item_pickup.h"
#include "mods/localization/localization.h"
#include "mods/zuitemnames/zuitemnames.h"
#include "mods/zutools/zutools.h"

namespace hollowdeep {

// Hooks run in the order they were added, and several units work from what was registered before them.
void Game::load_units() {
  // The base unit owns the shared table, and its hooks set a player up for everyone else's.
  Default* default_ = load<Default>("default");
  load<builtin_item::BuiltinItem>("builtin_item", default_);
  load<item_pickup::ItemPickup>("item_pickup", default_);

  // Hunger replaces the eat action, so it comes before every unit that makes foods.

  // Block families and other building content.

  // Survival.

  // Circuits, doors and machines.
  load<ampforge::Ampforge>("ampforge", default_);

  // Creatures, vehicles and explosives.
  load<fire::Fire>("fire", default_);

  // The world beyond the base unit's terrain.

  // Editing and services. The editing pages must see a form before the creative inventory, or Back loses its page.

  // The tool set rates the nodes that exist by now. A node registered below this line has no dig times or drops.
  load<zutools::Zutools>("zutools", default_);

  // Skills and enchanting copy the tools.

  // The aliases and the item names cover only what was registered before them.
  load<compatibility::Compatibility>("compatibility", default_);
  load<zuitemnames::ItemNames>("zuitemnames", default_);
  load<localization::Localization>("localization");
}

}  // namespace hollowdeep
