/*
 * Registers the plants in a fixed order, with the leaves and the dry shrub that the moss recipes
 * name before the mosses, and the grasses last.
 */
#include "mods/default/plants/plants.h"

#include "mods/default/default.h"

namespace hollowdeep {

void register_plants(Default& default_) {
  Engine& engine = default_.engine;
  register_trees(engine);
  register_tree_leaves(engine);
  register_saplings(engine);
  register_fruits(engine);
  register_wild_plants(default_);
  register_wild_onion(engine);
  register_sugar_cane(engine);
  register_flower_spread(engine);
  register_mosses(engine);
  register_grasses(engine);
}

}  // namespace hollowdeep
