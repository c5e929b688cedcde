/*
 * Registers this folder's items, bowls and recipes in one call, and last of all the hooks that act
 * on crafting.
 */
#include "mods/default/crafting/crafting.h"

#include "mods/default/default.h"

namespace hollowdeep {

void register_crafting(Default& default_) {
  Engine& engine = default_.engine;
  register_craft_items(engine);
  register_bowls(default_);
  register_grid_recipes(engine.recipes);
  register_tool_recipes(engine.recipes);
  register_furnace_recipes(engine.recipes);
  register_craft_hooks(engine);
}

}  // namespace hollowdeep
