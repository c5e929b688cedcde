#include "mods/ampforge/ampforge.h"

#include "mods/ampforge/components/components.h"
#include "mods/ampforge/documentation/documentation.h"
#include "mods/ampforge/framework/screens.h"
#include "mods/ampforge/framework/slots.h"
#include "mods/ampforge/generators/generators.h"
#include "mods/ampforge/network/cables.h"
#include "mods/ampforge/processing/processing.h"
#include "mods/ampforge/storage/storage.h"

namespace hollowdeep::ampforge {

Ampforge::Ampforge(Engine& engine, Default& default_)
    : engine(engine), default_(default_), common_spec(make_common_spec()) {
  register_slot_rules(*this);
  register_components(*this);

  // Runs that fall in the same step follow this order, so a machine spends what the second before brought it.
  register_processing_machines(*this);
  register_generators(*this);
  register_cables(*this);
  register_windmill(*this);
  register_storage_units(*this);
  register_transformers(*this);

  register_machine_recipes(*this);

  if (engine.settings.is_on("ampforge_generate_docs"))
    write_documentation(*this, engine.unit_folder("ampforge") + "/doc");
  engine.log.print("[OK] Ampforge 2 loaded");
}

}  // namespace hollowdeep::ampforge
