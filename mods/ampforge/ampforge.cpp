/*
 * Puts the whole package together in one constructor: items and materials, then machines, then
 * recipes, and at the end the documentation if a setting asks for it. Most parts receive this
 * object, and some keep a reference to it in their callbacks, so it must stay in place as long as
 * the engine can call them.
 */
#include "mods/ampforge/ampforge.h"

#include "mods/ampforge/appliances/appliances.h"
#include "mods/ampforge/components/components.h"
#include "mods/ampforge/devices/devices.h"
#include "mods/ampforge/documentation/documentation.h"
#include "mods/ampforge/framework/screens.h"
#include "mods/ampforge/framework/slots.h"
#include "mods/ampforge/generators/generators.h"
#include "mods/ampforge/materials/materials.h"
#include "mods/ampforge/network/cables.h"
#include "mods/ampforge/processing/processing.h"
#include "mods/ampforge/reactor/reactor.h"
#include "mods/ampforge/storage/storage.h"

namespace hollowdeep::ampforge {

// `engine` has to be the first member, since map and items are initialised from it, and ores from
// items.
Ampforge::Ampforge(Engine& engine, Default& default_)
    : engine(engine), default_(default_), ores(items.where(counts_as_ore)), common_spec(make_common_spec()) {
  register_rubber_trees(*this);
  register_ores(*this);
  register_materials(engine);
  register_charged_items(*this);
  register_scuba_gear(engine);
  register_slot_rules(*this);
  register_components(*this);

  // Runs that fall in the same step follow this order, so a machine spends what the second before brought it.
  register_processing_machines(*this);
  register_iron_furnace(*this);
  register_generators(*this);
  register_cables(*this);
  register_windmill(*this);
  register_reactor(*this);
  register_storage_units(*this);
  register_transformers(*this);
  register_hospital(*this);
  register_miner(*this);

  register_crafting_recipes(engine.recipes);
  register_machine_recipes(*this);

  // Comes last, so that the nodes and recipes above are registered by then.
  if (engine.settings.is_on("ampforge_generate_docs"))
    write_documentation(*this, engine.unit_folder("ampforge") + "/doc");
  engine.log.print("[OK] Ampforge 2 loaded");
}

}  // namespace hollowdeep::ampforge
