#pragma once

namespace hollowdeep {

class Engine;
class Recipes;
struct Default;

// All of those below.
void register_crafting(Default& default_);

void register_craft_items(Engine& engine);
void register_bowls(Default& default_);

// The recipe table also covers many items of the units that load later.
void register_grid_recipes(Recipes& recipes);
void register_tool_recipes(Recipes& recipes);
void register_furnace_recipes(Recipes& recipes);

// Tool repair and bulk dough.
void register_craft_hooks(Engine& engine);

}  // namespace hollowdeep
