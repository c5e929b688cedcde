/*
 * Runs the registration of each family of blocks in one fixed sequence, passing the whole Default
 * to those that take it and the bare engine to the others.
 */
#include "mods/default/blocks/blocks.h"

#include "mods/default/default.h"

namespace hollowdeep {

void register_blocks(Default& default_) {
  Engine& engine = default_.engine;
  register_stones(engine);
  register_ores(engine);
  register_soils(engine);
  register_ice_and_snow(default_);
  register_liquids(engine);
  register_air_nodes(engine);
  register_fittings(engine);
  register_torches(engine);
  register_sign(default_);
  register_workbenches(default_);
  register_shelves(default_);
  register_glimmerpaw(engine);
}

}  // namespace hollowdeep
