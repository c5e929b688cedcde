/*
 * Registers the unlock rules, the stay check and the bedrock layers, whose hooks keep references
 * to both arguments.
 */
#include "mods/exploration/exploration.h"

#include "mods/exploration/depth_ranges.h"

namespace hollowdeep::exploration {

Exploration::Exploration(Engine& engine, Default& default_) {
  register_unlock_rules(default_);
  register_stay_check(default_);
  register_barriers(engine);
  engine.log.print("[OK] Exploration loaded");
}

}  // namespace hollowdeep::exploration
